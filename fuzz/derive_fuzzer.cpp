// Drives the whole C++ side, from boundary to boundary. Whatever the item, the output must be
// well-formed tokens that are either only errors or only items.

#include <cstdint>
#include <stdexcept>

#include "quelm_plyset_derive/tests/call.h"
#include "rust_syntax/src/cursor.h"
#include "rust_syntax/src/lexer.h"
#include "rust_syntax/tests/support.h"

namespace {

using namespace rust_syntax;

void require(bool condition, const char* what) {
  if (!condition) throw std::logic_error(what);
}

/// Makes an item of any text, so that no mutation is wasted: groups are closed as needed, and
/// words that are not tokens are dropped. A backtick opens an invisible group.
TokenStream item_from(std::string_view text) {
  constexpr std::string_view kOpeners = "({[`";  // In the order of `Delimiter`.
  TokenStream item;
  const auto add = [&](Token token, std::string_view token_text = {}) {
    const std::uint32_t id = checked_u32(item.size() + 1);
    token.span = token.open_span = Span{id};
    token.origin = Origin{id};
    item.push(token, token_text);
  };
  while (!text.empty()) {
    const std::string_view word = text.substr(0, text.find_first_of("({[`)}] \n"));
    if (const std::optional<TokenStream> tokens = lex(word)) {
      for (const Token& token : *tokens) add(token, tokens->text(token));
    }
    if (word.size() == text.size()) break;

    const char next = text[word.size()];
    if (const std::size_t opener = kOpeners.find(next); opener != std::string_view::npos) {
      add({.kind = TokenKind::Open, .delimiter = static_cast<Delimiter>(opener)});
    } else if (next != ' ' && next != '\n' && item.has_open_group()) {
      add({.kind = TokenKind::Close});
    }
    text.remove_prefix(word.size() + 1);
  }
  while (item.has_open_group()) add({.kind = TokenKind::Close});
  return item;
}

/// The generated tokens alone, each checked to be one that the compiler would accept.
TokenStream generated_tokens(const TokenStream& output, const TokenStream& item) {
  TokenStream generated;
  for (const Token& token : output) {
    if (token.origin != Origin::Generated) continue;
    require(static_cast<std::size_t>(token.span) <= item.size(), "a span from nowhere");
    if (token.kind == TokenKind::Ident) {
      const TokenStream lexed = lex(output.text(token)).value();
      require(lexed.size() == 1 && lexed[0].kind == TokenKind::Ident, "not an identifier");
    }
    generated.push(token, output.text(token));
  }
  return generated;
}

void require_only_errors(Cursor cursor) {
  while (!cursor.at_end()) {
    for (const char* symbol : {"::", "core", "::", "compile_error", "!"}) cursor.expect(symbol);
    require(cursor.enter(Delimiter::Brace).value().text().starts_with('"'), "no message");
  }
}

void require_only_items(Cursor cursor) {
  const auto skip_past_body = [&] {
    while (!cursor.at_end() && !cursor.peek(Delimiter::Brace)) cursor.skip();
    require(cursor.enter(Delimiter::Brace).has_value(), "an item without a body");
  };
  do {
    cursor.expect("const");
    skip_past_body();
    cursor.expect(";");
  } while (cursor.peek("const"));
  for (int i = 0; i < 5; ++i) {
    cursor.expect("impl");
    skip_past_body();
  }
  cursor.expect_end();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const TokenStream item = item_from({reinterpret_cast<const char*>(data), size});
  const quelm_plyset_derive::Call call(item);
  require(!call.failed(), "the derive failed; is CARGO_MANIFEST_DIR set?");

  const TokenStream output = support::unpack({call.code.data, call.code.size}, item);
  const TokenStream generated = generated_tokens(output, item);
  if (const Cursor cursor(generated); cursor.peek("::")) {
    require(generated.size() == output.size(), "the user's tokens among errors");
    require_only_errors(cursor);
  } else {
    require_only_items(cursor);
  }
  return 0;
}
