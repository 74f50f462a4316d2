// An expected error is the source with `‹` and `›` around what is underlined, then the message.

#include <gmock/gmock.h>

#include "plyset_derive_impl/tests/expand.h"

namespace plyset_derive_impl {
namespace {

using namespace rust_syntax::support;
using testing::ElementsAre;
using testing::HasSubstr;

// The source is needed twice: to be expanded, and again so that the place of each error can be
// marked in it.
std::vector<std::string> errors_of(const std::string& source) {
  return errors_in(expand(source), source);
}

// The text goes between `#[` and `]` as it stands, so a case can close the attribute and open a
// second one. The field is the struct's last, which is what makes `size(runtime)` acceptable in
// these cases.
std::string with_attribute(const std::string& attribute) {
  return "struct S { #[" + attribute + "] a: A }";
}

// The expected text has no marks, as the error is about the whole input. A bare `#[shader]` would
// be a mistake of its own, so the single error also shows that a wrong shape ends the work before
// attributes are read.
TEST(Shape, OnlyAStructWithNamedFieldsIsAccepted) {
  for (const std::string source : {"enum E { A { #[shader] a: A } }", "union U { #[shader] a: A }",
                                   "struct S(#[shader] A);", "struct S;", "struct S {}"}) {
    EXPECT_THAT(
        errors_of(source),
        ElementsAre(source + " => Only non empty structs with named fields are supported!"));
  }
}

// Each row pairs a fragment of the output with attributes that must all lead to it. `0x10`,
// `0b1_0000`, `0o20u8` and `1_6_usize` are all 16 and come out as `16u64`. The bounds are covered
// too: 2147483648 is the largest power of two in a `u32`, and 4294967295 the largest `u32`. In the
// last row nothing sets a value, so the alignment is still computed from the field types.
TEST(Attribute, AcceptsEachSpellingOfAValue) {
  const std::pair<std::string, std::vector<std::string>> spellings[] = {
      {"AlignmentValue::new(16u64)",
       {"shader(align(16))", "shader[align(0x10),]", "shader{align(0b1_0000)}",
        "shader(align(0o20u8))", "shader(size(4), align(1_6_usize))", "shader(align( « 16 » ))",
        " « shader(align(16)) » "}},
      {"AlignmentValue::new(1u64)", {"shader(align(1))"}},
      {"AlignmentValue::new(2147483648u64)", {"shader(align(2147483648))"}},
      {"offset += 0u64;", {"shader(size(0))"}},
      {"offset += 30u64;", {"shader(size(0x1e))"}},
      {"offset += 4294967295u64;", {"shader(size(4294967295))"}},
      {"CalculateSizeFor for S",
       {"shader(size(runtime))", "shader(size( « runtime » ))", "shader(size(1.5 runtime))",
        "shader(size(\"a\" runtime))"}},
      {"max([<A as", {"shader()", "::shader(x)", "shader::x(y)", "doc = \"shader\""}},
  };
  for (const auto& [effect, attributes] : spellings) {
    // The effect may be cut off inside a group, so it is compared without its spaces.
    std::string expected = effect;
    std::erase(expected, ' ');
    for (const std::string& attribute : attributes) {
      std::string output = spelled(expand(with_attribute(attribute)));
      std::erase(output, ' ');
      EXPECT_THAT(output, HasSubstr(expected)) << attribute;
    }
  }
}

// The mark shows how far reading got. A literal that `align` rejects has already been read, so the
// error falls on the token after it, as in `align(3 ‹x›)`, whereas `size` marks the bad literal
// itself. A bad value is reported ahead of leftover tokens: `align(16 32), size(x)` fails at `x`,
// but `align(16 32), size(4 5)` at `32`. The number 18446744073709551632 is 2^64 + 16, which would
// pass for 16 if it wrapped around.
TEST(Attribute, ReportsTheFirstMistakeAtItsToken) {
  const std::pair<std::string, std::vector<std::string>> mistakes[] = {
      {"expected attribute arguments in parentheses: #[shader(...)]", {"‹shader›"}},
      {"expected parentheses: #[shader(...)]", {"shader ‹=› 4"}},
      {"expected `align` or `size`",
       {"shader(‹type›(4))", "shader(‹_›(4))", "shader(‹async›)", "shader(‹4›)", "shader(‹,›)",
        "shader(align(4),‹,›size(4))", "shader(‹(›align(4)))"}},
      {"unknown shader attribute, expected `align` or `size`",
       {"shader(‹foo›(4))", "shader(‹r#align›(4))"}},
      {"expected attribute arguments in parentheses: `align(...)`",
       {"shader(‹align›)", "shader(‹align›[8])"}},
      {"expected attribute arguments in parentheses: `size(...)`", {"shader(‹size› = 4)"}},
      {"expected a power of 2 u32 literal",
       {"shader(align(‹)›)", "shader(align(0‹)›)", "shader(align(3 ‹x›))", "shader(align(‹x›))",
        "shader(align(\"x\"‹)›)", "shader(align(true‹)›)", "shader(align(-4‹)›)",
        "shader(align(‹-›\"x\"))", "shader(align(4.0‹)›)", "shader(align(4e0‹)›)",
        "shader(align(4294967296‹)›)", "shader(align(18446744073709551632‹)›)",
        "shader(align( « 3 » ‹)›)"}},
      {"expected u32 literal or `runtime` identifier",
       {"shader(size(‹)›)", "shader(size(‹4294967296›))", "shader(size(‹-›0))",
        "shader(size(‹0b12›))", "shader(size(‹Runtime›))", "shader(size(‹:›:runtime))",
        "shader(size(‹runtime›::x))", "shader(size(‹runtime›<T>))", "shader(size(‹self›))",
        "shader(align(16 32), size(‹x›))"}},
      {"expected `,`", {"shader(align(4) ‹size›(4))"}},
      {"unexpected token, expected `)`",
       {"shader(align(16 ‹32›), size(4 5))", "shader(size(runtime‹(4)›))",
        "shader(size( « 4 ‹+› 4 » ))"}},
      {"duplicate `align(X)` attribute",
       {"shader(align(16), align(‹32›))", "shader(align(16))] #[shader(align(‹16›))"}},
      {"duplicate `size(X)` attribute",
       {"shader(size(8), size(‹16›))", "shader(size(runtime), size(‹8›))",
        "shader(size(8), size(‹runtime›))"}},
  };
  for (const auto& [message, attributes] : mistakes) {
    for (const std::string& attribute : attributes) {
      const std::string marked = with_attribute(attribute);
      // The marks are taken out before the source is expanded, and the output must put them back
      // at the same place. `ElementsAre` with one element also rules out follow-up errors.
      EXPECT_THAT(errors_of(unmarked(marked)), ElementsAre(marked + " => " + message));
    }
  }
}

// None of these structs has a runtime-sized array, so a field whose type counts as `ArrayLength`
// must fail. The mark covers the whole path, with its qualifier and generic arguments.
TEST(ArrayLength, OnlyAPathThatEndsInItNeedsARuntimeSizedArray) {
  for (const std::string ty : {"‹ArrayLength›", "‹m::ArrayLength<T>›", "‹<T as X>::ArrayLength›",
                               "« ‹m::ArrayLength› »"}) {
    const std::string marked = "struct S { a: " + ty + " }";
    EXPECT_THAT(errors_of(unmarked(marked)),
                ElementsAre(marked + " => `ArrayLength` type can only be used within a struct "
                                     "containing a runtime-sized array marked as "
                                     "`#[shader(size(runtime))]`!"));
  }
  // Behind a reference, inside an array, a tuple or generic arguments, or ahead of the last
  // segment, the name does not count. Five such fields therefore give no error, not even the one
  // about using the type twice.
  EXPECT_THAT(spelled(expand("struct S { a: &ArrayLength, b: [ArrayLength; 2], c: (ArrayLength,), "
                             "d: Vec<ArrayLength>, e: ArrayLength::X }")),
              testing::Not(HasSubstr("compile_error")));
}

// A rejected setting is not remembered. The misplaced `runtime` on `d` leaves the size unset, so
// `size(8)` is taken as the first and only `size(9)` is a duplicate. On `e` the `x` discards its
// whole attribute with the `align(4)`, so `align(8)` is the first and `align(16)` the duplicate.
// As no runtime-sized array was accepted, `a` gets the error about its use, and `b` and `c` the
// one about repetition.
TEST(Errors, AllAreReportedWithThoseOfTheAttributesFirst) {
  EXPECT_THAT(errors_of("struct S { a: ArrayLength, b: m::ArrayLength, c: n::ArrayLength, "
                        "#[shader(size(runtime), size(8), size(9))] d: D, "
                        "#[shader(align(4), x)] #[shader(align(8), align(16))] e: E }"),
              ElementsAre(AllOf(HasSubstr("‹runtime›"),
                                HasSubstr("=> only the last field can be `size(runtime)`")),
                          HasSubstr("‹9›"), HasSubstr("‹x›"), HasSubstr("‹16›"),
                          AllOf(HasSubstr("a: ‹ArrayLength›"), HasSubstr("can only be used")),
                          AllOf(HasSubstr("b: ‹m::ArrayLength›"),
                                HasSubstr("=> only one field can use the `ArrayLength` type!")),
                          AllOf(HasSubstr("c: ‹n::ArrayLength›"), HasSubstr("only one field"))));
}

}  // namespace
}  // namespace plyset_derive_impl
