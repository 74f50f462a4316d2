/*
 * Checks templates by unpacking the encoded code into tokens and comparing their text, spans or
 * origin. Most tests bind values to the holes of a small template; the last one follows error
 * messages through `quote_spanned` to their marked places in the source.
 */
#include "rust_syntax/src/quote.h"

#include <gmock/gmock.h>

#include "rust_syntax/src/syntax_error.h"
#include "rust_syntax/tests/support.h"

namespace rust_syntax {
namespace {

using namespace support;
using testing::ElementsAre;

std::string printed(const Code& code, const TokenStream& input = {}) {
  return print(unpack(code.bytes(), input));
}

// A list that yields its own indices: `numbers(2)` gives `0usize` and `1usize`, and `numbers(0)`
// an empty repetition.
auto numbers(std::size_t count) {
  const auto element = [](std::size_t i) { return Code::usize_literal(i); };
  return List<decltype(element)>{count, element};
}

TEST(Quote, FillsHolesAndRepeatsLists) {
  const Code t = Code::ident("T");
  EXPECT_EQ(printed(quote(R"(#[a] f(#(#n: #t),*); [#(#n + #n,)*] #(#none),* "#t" 0)"_rust,
                          {{"t", t}, {"n", numbers(2)}, {"none", numbers(0)}})),
            R"(# [ a ] f ( 0usize : T , 1usize : T ) ; )"
            R"([ 0usize + 0usize , 1usize + 1usize , ] "#t" 0 )");
}

TEST(Quote, PunctuationDoesNotFuseWithAHole) {
  const TokenStream ty = tokens_of("<T as A>::B");
  // The template's `<` has to come out `Alone`; if it were joint, it would form `<<` with the
  // first token of the value.
  EXPECT_EQ(printed(quote("f::<#ty>"_rust, {{"ty", ty}}), ty), "f ::< < T as A >:: B > ");
}

TEST(Quote, OwnTokensTakeTheSpanAndValuesKeepTheirs) {
  const TokenStream user = tokens_of("user");
  const Code inner = quote_spanned(Span{8}, "b"_rust);
  const Code outer = quote_spanned(Span{7}, "a #inner (#user #plain) c"_rust,
                                   {{"inner", inner}, {"user", user}, {"plain", Code::ident("p")}});
  std::vector<Span> spans;
  for (const Token& token : unpack(quote("#outer d"_rust, {{"outer", outer}}).bytes(), user)) {
    spans.push_back(token.span);
  }
  // The spans belong to `a`, `b`, `(`, `user`, `p`, `)`, `c` and `d`. `Span{7}` has to return
  // after each inserted value, and the second `quote` must not change any of them.
  EXPECT_THAT(spans, ElementsAre(Span{7}, Span{8}, Span{7}, user[0].span, Span::CallSite, Span{7},
                                 Span{7}, Span::CallSite));
}

TEST(Quote, AUsersGroupGoesBackWholeByItsOrigin) {
  const Code code(tokens_of("[u32; « 1 + 1 » * 2]"));
  // The whole bracketed group shrinks to one operation byte and the four bytes of its origin.
  ASSERT_EQ(code.bytes().size(), 1 + sizeof(Origin));
  EXPECT_EQ(static_cast<Code::Op>(code.bytes()[0]), Code::Op::Original);
}

TEST(Quote, AFaultyTemplateFailsLoudly) {
  // `#(a)*` has no list to give a count, and `#(#two #three)*` has two that disagree, with 2 and 3
  // elements.
  for (const char* source :
       {"#unbound", "#two", "#(a)*", "#(#two)", "#(#two #three)*", "(", "1.5"}) {
    EXPECT_THROW(quote(Template(source), {{"two", numbers(2)}, {"three", numbers(3)}}),
                 std::logic_error)
        << source;
  }
}

TEST(SyntaxError, RendersEachMessageAtItsPlace) {
  const std::string source = "a « b < c > » d";
  SyntaxError error(span_of(source, "d"), "first");
  // The slice is the invisible group from `«` to `»`. Its range starts at `b` and ends at `>`,
  // because the group's own ends are looked through.
  error.combine({span_range(tokens_of(source).slice(1, 7)), "second"});
  error.combine({Span::CallSite, "third"});
  EXPECT_THAT(errors_in(unpack(error.to_compile_error().bytes(), {}), source),
              ElementsAre("a « b < c > » ‹d› => first", "a « ‹b < c >› » d => second",
                          "a « b < c > » d => third"));
}

}  // namespace
}  // namespace rust_syntax
