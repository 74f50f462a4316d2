/*
 * Checks accepted sources by printing their tokens, with a space after each one that is not joint,
 * and rejected ones by the empty result.
 */
#include "rust_syntax/src/lexer.h"

#include <gtest/gtest.h>

#include "rust_syntax/tests/support.h"

namespace rust_syntax {
namespace {

TEST(Lexer, SplitsTokensAndMarksJointPunctuation) {
  // The number cases turn on the dot: `1.5` and `1.` are single literals, whereas `1..2` and
  // `1.max` split after the `1`.
  const std::pair<const char*, const char*> cases[] = {
      {"a::<r#type,größe>", "a ::< r#type , größe > "},
      {"- > ->", "- > -> "},
      {R"(&'a 'b' '\'' b'c' 'é')", R"(& 'a 'b' '\'' b'c' 'é' )"},
      {R"("a \" ) b"b"c")", R"("a \" ) b" b"c" )"},
      {"0x1F_u8 1.5 1. 1..2 1.max(x).0", "0x1F_u8 1.5 1. 1 .. 2 1 . max ( x ) . 0 "},
      {"{[()]}", "{ [ ( ) ] } "},
  };
  for (const auto& [source, expected] : cases) {
    EXPECT_EQ(support::print(lex(source).value()), expected);
  }
}

TEST(Lexer, RejectsWhatIsNotTokens) {
  for (const char* source : {"(", ")", "(]", "\"open", "\"\\", "'", "a \\ b", "`"}) {
    EXPECT_FALSE(lex(source)) << source;
  }
}

}  // namespace
}  // namespace rust_syntax
