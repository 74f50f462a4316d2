/*
 * Walks a token stream as if its invisible groups were not there. Moves go through `move_to`,
 * which sets two indices: `position_` before the invisible groups that open at a point, and
 * `next_` at the token that `peek` and `text` look at. Entering a group gives a second cursor over
 * the same stream with a nearer end. A mismatch ends in `fail`, which throws at the current span.
 */
#include "rust_syntax/src/cursor.h"

#include "rust_syntax/src/syntax_error.h"

namespace rust_syntax {

Cursor::Cursor(const TokenStream& tokens) : tokens_(&tokens), end_(tokens.size()) {
  move_to(0);
}

void Cursor::move_to(std::size_t index) {
  // If tokens 0 to 2 are an invisible group around `a`, moving to 0 leaves `position_` at 0 and
  // puts `next_` at 1. Moving to 2 first leaves the group, so both become 3.
  const TokenStream& tokens = *tokens_;
  while (index < end_ && tokens[index].closes(Delimiter::Invisible)) ++index;
  position_ = index;
  while (index < end_ && tokens[index].is_invisible()) ++index;
  next_ = index;
}

Span Cursor::span() const {
  // Inside a group `end_` is the index of the closing token, so the test is against the stream's
  // size and the closer's span is still found.
  if (next_ == tokens_->size()) return Span::CallSite;
  const Token& token = (*tokens_)[next_];
  return token.kind == TokenKind::Open ? token.open_span : token.span;
}

std::string_view Cursor::text() const {
  return at_end() ? std::string_view() : tokens_->text((*tokens_)[next_]);
}

bool Cursor::peek(TokenKind kind) const {
  return !at_end() && (*tokens_)[next_].kind == kind;
}

bool Cursor::peek(Delimiter delimiter) const {
  return !at_end() && (*tokens_)[next_].opens(delimiter);
}

bool Cursor::peek(std::string_view symbol) const {
  if (!peek(TokenKind::Punct)) return peek(TokenKind::Ident) && text() == symbol;
  if (symbol.size() > end_ - next_) return false;
  for (std::size_t i = 0; i < symbol.size(); ++i) {
    const Token& token = (*tokens_)[next_ + i];
    if (token.kind != TokenKind::Punct || tokens_->text(token)[0] != symbol[i]) return false;
    // Only the last character may stand alone, so `: :` does not match "::".
    if (token.spacing == Spacing::Alone && i + 1 < symbol.size()) return false;
  }
  return true;
}

bool Cursor::eat(std::string_view symbol) {
  if (!peek(symbol)) return false;
  move_to(next_ + (peek(TokenKind::Punct) ? symbol.size() : 1));
  return true;
}

void Cursor::expect(std::string_view symbol) {
  if (!eat(symbol)) fail(std::string("expected `").append(symbol).append("`"));
}

void Cursor::skip() {
  if (!at_end()) move_to(tokens_->tree_end(next_));
}

TokenStream Cursor::take() {
  const std::size_t first = next_;
  skip();
  // `position_` may already be past the closers of invisible groups, so the end comes from the
  // tree itself.
  return tokens_->slice(first, first == end_ ? first : tokens_->tree_end(first));
}

std::optional<Cursor> Cursor::enter(Delimiter delimiter) {
  return peek(delimiter) ? enter_any() : std::nullopt;
}

std::optional<Cursor> Cursor::enter_any() {
  if (!peek(TokenKind::Open)) return std::nullopt;
  Cursor contents = *this;
  contents.end_ = tokens_->tree_end(next_) - 1;
  contents.move_to(next_ + 1);
  skip();
  return contents;
}

bool Cursor::eat_fragment() {
  if (position_ == next_) return false;
  move_to(tokens_->tree_end(position_));
  return true;
}

TokenStream Cursor::since(const Cursor& earlier) const {
  return tokens_->slice(earlier.position_, position_);
}

void Cursor::fail(std::string_view message) const {
  throw SyntaxError(span(), message);
}

void Cursor::expect_end() const {
  if (!at_end()) fail("unexpected token");
}

NestingGuard::NestingGuard(Cursor& cursor) : cursor_(cursor) {
  constexpr int kMaxDepth = 512;
  // Tested before the increment: a constructor that throws gets no destructor call, so the depth
  // would stay one too high.
  if (cursor.depth_ == kMaxDepth) cursor.fail("nested too deeply");
  ++cursor.depth_;
}

}  // namespace rust_syntax
