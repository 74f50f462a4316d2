/*
 * Checks the generated code itself: whole expansions against ones written by hand, fragments for
 * the variations between structs, and the spans that decide where the Rust compiler points.
 * Expected and actual code both pass through `spelled`, so the layout of the expected text here
 * does not matter.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "plyset_derive_impl/tests/expand.h"

namespace plyset_derive_impl {
namespace {

using namespace rust_syntax::support;
using rust_syntax::Span;
using testing::HasSubstr;

/// One line for each statement or so, which gives a mismatch a readable diff.
std::string in_lines(std::string tokens) {
  // The character after a `;` or `{` is overwritten and not moved, so this counts on a space
  // there. Both sides of the comparison get the same treatment.
  for (std::size_t i = 1; i < tokens.size(); ++i) {
    if (tokens[i - 1] == ';' || tokens[i - 1] == '{') tokens[i] = '\n';
  }
  return tokens;
}

TEST(Output, MatchesTheExpansionsWrittenOutByHand) {
  for (const std::string name : {"fixed_size", "runtime_sized"}) {
    std::stringstream file;
    // The path is relative, so the test has to run from the directory that holds `expansions`. A
    // file that cannot be opened gives an empty text, and the check for the divider below then
    // stops the test.
    file << std::ifstream("expansions/" + name + ".rs").rdbuf();
    const std::string text = file.str();
    const std::string_view divider = "// expands to";
    const std::size_t at = text.find(divider);
    ASSERT_NE(at, std::string::npos) << name;
    EXPECT_EQ(in_lines(spelled(expand(text.substr(0, at)))),
              in_lines(spelled(text.substr(at + divider.size()))));
  }
}

// A fragment may match anywhere in the output. In the first runtime-sized case the only field is
// also the last, so nothing is added to `offset` before the metadata. `S<B, B1> { a: B2 }` uses
// three names and gets `B3`, while the lifetime `'B` and a field `B` leave the usual name alone.
// Fields `reader` and `reader1` push the parameter of `create_from` to `reader2`, but `read_from`
// reaches fields through `self` and keeps `reader`.
TEST(Output, HoldsWhatEachKindOfStructCallsFor) {
  const std::pair<const char*, const char*> cases[] = {
      // Where clauses and generics.
      {"struct S<> where A: X { a: A }", "fn check() where A: X"},
      {"struct S where { a: A }", "ShaderSize for S where A: rt::private::ShaderSize, {}"},
      {"struct S<T> where T: X, { a: T }", "ShaderSize for S<T> where T: X, T: rt"},
      {"struct S<T> { #[shader(size(4))] a: A }", "const fn check()"},
      // The last field.
      {"struct S { #[shader(size(runtime))] a: A }",
       "let mut offset = 0; rt::private::StructMetadata"},
      {"struct S { #[shader(size(runtime))] a: A }",
       "assert_impl<T: ?::core::marker::Sized + rt::private::ShaderType + "
       "rt::private::RuntimeSizedArray>"},
      // A template's name gives way where it clashes, and nowhere else.
      {"struct S<B, B1> { a: B2 }", "fn write_into<B3: rt::private::BufferMut>"},
      {"struct S<const r#B: usize> { a: A }", "fn read_from<B1:"},
      {"struct B<'B> { B: B }", "fn create_from<B:"},
      {"struct S<'__, '__1> { a: A }", "for<'__2> A: rt::private::ReadFrom"},
      {"struct S { a: P<for<'__> fn(&'__ A)> }", "for<'__1> P"},
      {"struct S { r#reader: A, reader1: A }",
       "let r#reader = rt::private::CreateFrom::create_from(reader2);"},
      {"struct S { reader: A }", "read_from(&mut self.reader, reader)"},
      {"struct S { writer: A }", "write_into(&self.writer, writer)"},
      {"struct S<const writer: usize> { a: A }", "write_into(&self.a, writer1)"},
  };
  for (const auto& [source, part] : cases) {
    EXPECT_THAT(spelled(expand(source)), HasSubstr(spelled(part))) << source;
  }
}

TEST(Output, PutsEachCheckAtWhatItIsAbout) {
  const std::string source =
      "struct S { first: A, #[shader(align(16), size(32))] second: m::Ty<X> }";
  const rust_syntax::TokenStream output = expand(source);
  // The generated tokens that have the span of the user's token `at`; the holes stay empty.
  const auto generated_at = [&](std::string_view at) {
    const Span span = span_of(source, at);
    rust_syntax::TokenStream found;
    for (const rust_syntax::Token& token : output) {
      // Both tests are needed: the user's own token has the same span but another origin, and the
      // rest of the generated code has the same origin but another span.
      if (token.span != span || token.origin != rust_syntax::Origin::Generated) continue;
      found.push(token, output.text(token));
    }
    return spelled(found);
  };

  EXPECT_EQ(generated_at("m::Ty"), spelled(R"(
    const _: fn() = || {
      #[allow(clippy::extra_unused_lifetimes, clippy::missing_const_for_fn,
              clippy::extra_unused_type_parameters)]
      fn check() { fn assert_impl<T: ?::core::marker::Sized + >() {} assert_impl::< >(); }
      check();
    };
    < as ::ShaderType>::UNIFORM_COMPAT_ASSERT())"));

  EXPECT_EQ(generated_at("16"), spelled(R"rs(
    const _: () = {
      #[track_caller] #[allow(clippy::extra_unused_lifetimes)]
      const fn check() {
        let alignment = < as ::ShaderType>::METADATA.alignment().get();
        ::concat_assert!(alignment <= , "shader(align) attribute value must be at least ",
                         alignment, " (field's type alignment)")
      }
      check();
    };)rs"));
  EXPECT_THAT(generated_at("32"), HasSubstr(spelled("let size = < as ::ShaderSize>::SHADER_SIZE")));

  const std::string offset_check = spelled(R"rs(
    if let ::core::option::Option::Some(min_alignment) =
        < as ::ShaderType>::METADATA.uniform_min_alignment() {
      let offset = <Self as ::ShaderType>::METADATA.offset();
      ::concat_assert!(min_alignment.is_aligned(offset), "offset of field '", ,
          "' must be a multiple of ", min_alignment.get(), " (current offset: ", offset, ")")
    })rs");
  // The first field has only its offset check here, because its gap check is a plain `()` without
  // the field's span. The second has both, in that order.
  EXPECT_EQ(generated_at("first"), offset_check);
  EXPECT_THAT(generated_at("second"), testing::StartsWith(offset_check + " if let"));
  // The template says `offset(#i - 1)`. The literal put in for `#i` does not take the field's
  // span, so only ` - 1` is left.
  EXPECT_THAT(generated_at("second"), HasSubstr(spelled("METADATA.offset( - 1);")));
}

}  // namespace
}  // namespace plyset_derive_impl
