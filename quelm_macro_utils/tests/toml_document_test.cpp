/*
 * Checks which texts `TomlDocument::parse` takes and which it refuses. An accepted text must also
 * hold `a` in the table `t`, so a parse that loses the content fails too.
 */
#include "quelm_macro_utils/src/toml_document.h"

#include <gtest/gtest.h>

#include "rust_syntax/tests/small_stack.h"
#include "rust_syntax/tests/support.h"

namespace quelm_macro_utils {
namespace {

using rust_syntax::support::repeated;

TEST(Toml, AcceptsWhatCargoAccepts) {
  const std::string dots = repeated("a.", 100);
  // Nesting of 80 brackets or 80 key parts is still accepted. The last two texts put 100 dotted
  // parts in comments and strings, where they must not count as a deep key.
  const std::string texts[] = {
      "t = {\n  a = 1, # a comment\n}",
      R"(t.a = "\e\x41")",
      "t.a = 07:32",
      "\xEF\xBB\xBF[t]\r\n'a' = 1",
      "t.a = \"\"\"\\\n  é\"\"\"",
      "t.a = " + repeated("[", 80) + "1" + repeated("]", 80),
      "t." + repeated("a.", 78) + "a = 1.5",
      "t.a = [" + repeated("1.5, ", 100) + "] # " + dots,
      R"(t.a = ["\")" + dots + R"(", '\', '', ')" + dots + R"(', """")" + dots + R"(""""])",
  };
  for (const std::string& text : texts) {
    const std::optional<TomlDocument> document = TomlDocument::parse(text);
    EXPECT_TRUE(document && document->holds_key("t", "a")) << text;
  }
}

// Each of these brings the process down if one of the guards around toml++ is missing.
TEST(Toml, RejectsMalformedAndAbsurdTextWithoutCrashing) {
  const std::string long_key = repeated("a.", 100'000) + "a";
  const std::string texts[] = {
      "[.",
      "a=[}",
      "a=1979-05-27T:",
      "é",
      "a=" + repeated("[", 100'000),
      long_key + "=1",
      "[" + long_key + "]",
      repeated("'='.", 100'000) + "a=1",
      R"(t={x="""a"""",)" + long_key + "=1}",
  };
  // On a small stack, recursion that follows the 100,000 levels overflows early.
  rust_syntax::support::on_small_stack([&] {
    // The message is cut to 20 characters because some texts exceed 200,000.
    for (const std::string& text : texts)
      EXPECT_FALSE(TomlDocument::parse(text)) << text.substr(0, 20);
  });
}

}  // namespace
}  // namespace quelm_macro_utils
