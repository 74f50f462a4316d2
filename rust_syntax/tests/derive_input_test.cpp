/*
 * Exercises the derive input parser on source text, from single types up to whole items. The
 * support functions turn the text into tokens whose spans record byte offsets, and an error
 * travels back through its rendered `compile_error!` tokens to become text with its place marked.
 * Tests of valid input first require an empty complaint, so that a failure shows the parser's
 * message. The remaining ones check how generics are split, where errors are placed and how deep
 * nesting ends.
 */
#include "rust_syntax/src/derive_input.h"

#include <gmock/gmock.h>

#include "rust_syntax/src/syntax_error.h"
#include "rust_syntax/tests/small_stack.h"
#include "rust_syntax/tests/support.h"

namespace rust_syntax {
namespace {

using namespace support;
using Shape = Data::Shape;

/// The parser's complaint about `source`, in the form of `errors_in`; empty if it has none.
std::string complaint(const std::string& source) {
  try {
    DeriveInput::parse(tokens_of(source));
    return "";
  } catch (const SyntaxError& error) {
    // Error code holds only generated tokens, so an empty input is enough to unpack it. Only the
    // first message is compared.
    return errors_in(unpack(error.to_compile_error().bytes(), {}), source).at(0);
  }
}

TEST(DeriveInput, FindsTheEndAndTheLastSegmentOfEveryFormOfType) {
  const std::pair<std::string, const char*> cases[] = {
      {"u32", "u32"},
      {"::a::b::<C>::D<E>", "D"},
      {"M<fn(A, B) -> C, D>", "M"},
      {"<<T as X>::Y as Z<A, B>>::W", "W"},
      {"<[T]>::Item", "Item"},
      {"Self::A<'a, 1, -1, 'x', true, { N > 1 }, Item<'a> = u8, B: Copy + 'a,>", "A"},
      {"A<<B as C>::D>", "A"},
      {"Box<dyn for<'a> Fn(&'a A, B) -> Vec<C> + Send + 'static>", "Box"},
      {"Box<'a + (?Sized) + Fn::(A)>", "Box"},
      {"dyn<T>", "dyn"},
      {"« m::Length »", "Length"},
      {"« T » :: Item", "Item"},
      {"A< « -1 » , « 'a » , « T » :: B>", "A"},
      {"[T; 1 << 2]", ""},
      {"[[T]; a::<B, C>()]", ""},
      {"&'a (dyn A + B)", ""},
      {"&&'a mut *const *mut !", ""},
      {"()", ""},
      {"(A)", ""},
      {"(A, _,)", ""},
      {"for<'a> fn(&'a T)", ""},
      {"unsafe extern \"C\" fn(#[a] x: A, _: b::B, c::C, ...) -> fn() -> !", ""},
      {"dyn ::A + B +", ""},
      {"impl A + use<'a, T>", ""},
      {"A + Send", ""},
      {"m::ty![a, b > c]", ""},
  };
  for (const auto& [ty, last_segment] : cases) {
    // The field after the type proves where the type ended: stopping at a comma inside `M<fn(A, B)
    // -> C, D>`, or running on past its end, would cause an error or a wrong number of fields.
    const std::string source = "struct S { a: " + ty + " , b: u8 }";
    ASSERT_EQ(complaint(source), "");
    const std::vector<Field> fields = DeriveInput::parse(tokens_of(source)).data.named_fields;
    ASSERT_EQ(fields.size(), 2U) << ty;
    // Both sides are spelled token by token, so differences in white space do not count.
    EXPECT_EQ(spelled(fields[0].ty.tokens), spelled(ty));
    EXPECT_EQ(fields[0].ty.last_segment, last_segment) << ty;
  }
}

// The enum cases with discriminants also show that commas within types, as in `f::<X, Y, Z>()`, do
// not end an expression, while the comma after it does.
TEST(DeriveInput, AcceptsEveryShapeOfItem) {
  const std::pair<const char*, Shape> cases[] = {
      {"#[doc = \"x\"] #[unsafe(a)] #[::b::c] pub(in crate::m) struct S {}", Shape::NamedStruct},
      {"struct r#S { pub(crate) r#type: A, « » async: B, #[x] « pub » union: C, }",
       Shape::NamedStruct},
      {"« pub struct S<T> where T: A { a: T } »", Shape::NamedStruct},
      {"struct S<T>(#[a] pub (crate::A, B), pub(self) T) where T: Fn(A) -> B;", Shape::TupleStruct},
      {"struct S where;", Shape::UnitStruct},
      {"union U<T> where T: Copy { a: T }", Shape::Union},
      {"enum E<T> where T: A { #[a] A, B(T, u8) = 1, C { a: T } = -1, }", Shape::Enum},
      {"enum E { A = f::<X, Y, Z>(), B = 1 << 2, C = <T as U<X, Y>>::V + <T<X, Y>>::V }",
       Shape::Enum},
      {"enum E { A = x as T<X, Y> + 1, B = if a as u8 <= b { 1 } else { 2 }, C = « a < b » }",
       Shape::Enum},
      {"enum E { A = if let <T<X, Y>>::V = 1 { 1 } else { 2 }, B }", Shape::Enum},
  };
  for (const auto& [source, shape] : cases) {
    ASSERT_EQ(complaint(source), "");
    EXPECT_EQ(DeriveInput::parse(tokens_of(source)).data.shape, shape) << source;
  }
}

TEST(DeriveInput, SplitsGenericsKeepingBoundsAndDroppingDefaults) {
  // The characters of `>>=` run together here, yet the first `>` closes `Vec`, the second closes
  // `Into` and the `=` starts the default.
  const TokenStream input = tokens_of(
      "struct S<#[a] 'a, 'b: 'a, T: ?Sized + Into<Vec<u8>>= Vec<u8>, U:, const N: usize = { 1 },>"
      "where 'a:, for<'c> &'c T: Fn() -> u8 + Copy { a: T }");
  const Generics generics = DeriveInput::parse(input).generics;
  // User tokens in the code can be mere references by origin, so unpacking needs the same `input`
  // that was parsed.
  const auto text = [&](const Code& code) { return spelled(unpack(code.bytes(), input)); };

  EXPECT_EQ(text(generics.impl_generics()),
            spelled("<#[a] 'a, 'b: 'a, T: ?Sized + Into<Vec<u8>>, U:, const N: usize,>"));
  // Unlike the parameters of the `impl`, these lose attributes, bounds and the `const` with its
  // type, leaving just the names.
  EXPECT_EQ(text(generics.ty_generics()), spelled("<'a, 'b, T, U, N,>"));
  // The source has no comma after the last predicate. The expected one lets further predicates
  // follow directly.
  EXPECT_EQ(text(generics.where_clause.leading_predicates()),
            spelled("'a:, for<'c> &'c T: Fn() -> u8 + Copy,"));
}

// Each string is both input and expectation: the part before ` => `, without its marks, is parsed,
// and the complaint must rebuild the whole string. An error at the end of a group is marked on the
// closing delimiter, one on a group marks just its opening delimiter, and one at the end of the
// input has no mark.
TEST(DeriveInput, ReportsAMalformedItemWhereItGoesWrong) {
  for (const std::string expected : {
           " => expected `struct`, `enum` or `union`",
           "‹fn› f() {} => expected `struct`, `enum` or `union`",
           "struct ‹{›} => expected identifier",
           "struct S => expected `{`",
           "struct S(A) ‹{›} => expected `;`",
           "struct S {} ‹x› => unexpected token",
           "struct S<T ‹{›} => expected `,`",
           "struct S<const N‹>› {} => expected `:`",
           "struct S where T ‹{›} => expected `:`",
           "struct S { ‹type›: A } => expected identifier",
           "struct S { a ‹}› => expected `:`",
           "struct S { a: ‹}› => expected a type",
           "struct S { a: A ‹b›: B } => expected `,`",
           "struct S { a: A<B ‹}› => expected `>`",
           "struct S { a: A::‹,› } => expected identifier",
           "struct S { a: <A as B> ‹}› => expected `::`",
           "struct S { a: [A; ‹]› } => expected an expression",
           "struct S { a: *‹A› } => expected `const` or `mut`",
           "struct S { # ‹a›: A } => expected `[`",
           "struct S { #[a(b) ‹c›] a: A } => unexpected token",
           "enum E { A = ‹,› } => expected an expression",
           "enum E { A = 1 << 2, B ‹C› } => expected `,`",
       }) {
    EXPECT_EQ(complaint(unmarked(expected.substr(0, expected.find(" => ")))), expected);
  }
}

TEST(DeriveInput, AbsurdNestingIsAnErrorEvenOnASmallStack) {
  const auto nested = [](const char* open, const char* close, std::size_t depth) {
    // The opening and closing texts are repeated around one `T`, so `<` and `>::A` at depth 2 give
    // `<<T>::A>::A`. At depth 20,000 the offsets outgrow the test spans, which does no harm
    // because places are not compared here.
    return tokens_of("struct S { a: " + repeated(open, depth) + "T" + repeated(close, depth) + "}");
  };
  const std::pair<const char*, const char*> forms[] = {
      {"(", ")"},           {"[", "]"},       {"&", ""},        {"A<", ">"},    {"<", ">::A"},
      {"fn(", ")"},         {"fn() -> ", ""}, {"dyn Fn(", ")"}, {"A<B: ", ">"}, {"A + B<", ">"},
      {"<A as B<", ">>::C"}};
  on_small_stack([&] {
    for (const auto& [open, close] : forms) {
      EXPECT_NO_THROW(DeriveInput::parse(nested(open, close, 128))) << open;
      EXPECT_THROW(DeriveInput::parse(nested(open, close, 20'000)), SyntaxError) << open;
    }
    // Invisible groups do not count as nesting, so the depth that fails for each form above must
    // be accepted here.
    EXPECT_NO_THROW(DeriveInput::parse(nested(" « ", " » ", 20'000)));
  });
}

}  // namespace
}  // namespace rust_syntax
