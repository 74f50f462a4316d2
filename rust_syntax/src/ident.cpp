/*
 * Decides which identifier tokens may serve as names, and consumes them. The `peek_` functions
 * compare the token's text with keyword lists, and the parsers build on them or, where keywords
 * are welcome, on `take_ident`.
 */
#include "rust_syntax/src/ident.h"

namespace rust_syntax {
namespace {

// clang-format off
constexpr std::string_view kKeywords[] = {
    "_", "abstract", "as", "become", "box", "break", "const", "continue", "crate", "do", "else",
    "enum", "extern", "false", "final", "fn", "for", "if", "impl", "in", "let", "loop", "macro",
    "match", "mod", "move", "mut", "override", "priv", "pub", "ref", "return", "Self", "self",
    "static", "struct", "super", "trait", "true", "type", "typeof", "unsafe", "unsized", "use",
    "virtual", "where", "while", "yield"};
// clang-format on
constexpr std::string_view kKeywordsSince2018[] = {"async", "await", "dyn", "try"};

template <class Words>
bool contains(const Words& words, std::string_view text) {
  for (const std::string_view word : words) {
    if (word == text) return true;
  }
  return false;
}

}  // namespace

std::string_view unraw(std::string_view text) {
  // The result is a view into `text`, so it lives no longer than that text does.
  return text.starts_with("r#") ? text.substr(2) : text;
}

bool peek_ident(const Cursor& cursor) {
  return peek_name(cursor) && !contains(kKeywordsSince2018, cursor.text());
}

bool peek_name(const Cursor& cursor) {
  // The text keeps its `r#`, so `r#type` is not found in the list and passes as a name, while
  // `type` does not.
  return cursor.peek(TokenKind::Ident) && !contains(kKeywords, cursor.text());
}

Ident take_ident(Cursor& cursor) {
  if (!cursor.peek(TokenKind::Ident)) cursor.fail("expected identifier");
  return {cursor.take()};
}

Ident parse_name(Cursor& cursor) {
  if (!peek_name(cursor)) cursor.fail("expected identifier");
  return {cursor.take()};
}

bool eat_lifetime(Cursor& cursor) {
  // After the quote there is no way back: a missing word throws instead of giving false. Keywords
  // are accepted, as `'static` needs.
  if (!cursor.eat("'")) return false;
  take_ident(cursor);
  return true;
}

}  // namespace rust_syntax
