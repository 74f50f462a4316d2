/*
 * Maintains the flat token sequence: `push` sets the offsets and group distances, and the other
 * functions rely on those distances to step over whole groups.
 */
#include "rust_syntax/src/tokens.h"

#include <stdexcept>

namespace rust_syntax {

std::uint32_t checked_u32(std::size_t size) {
  if (size > UINT32_MAX) throw std::length_error("too many tokens");
  return static_cast<std::uint32_t>(size);
}

void TokenStream::push(Token token, std::string_view text) {
  const std::uint32_t index = checked_u32(tokens_.size());
  token.text_start = checked_u32(text_.size());
  if (token.kind == TokenKind::Open) {
    // The open groups form a linked list inside the tokens. For `([])`, `[` at 1 first holds 0,
    // the index of `(`; its `]` at 2 turns that into the distance 1 and makes `(` innermost again.
    token.length = innermost_open_;
    innermost_open_ = index;
  } else if (token.kind == TokenKind::Close) {
    if (!has_open_group()) throw std::logic_error("a group was closed but never opened");
    Token& open = tokens_[innermost_open_];
    const std::uint32_t outer = open.length;
    open.length = index - innermost_open_;
    innermost_open_ = outer;
    token.delimiter = open.delimiter;
    token.length = 0;
  } else {
    token.length = checked_u32(text.size());
    text_ += text;
  }
  tokens_.push_back(token);
}

TokenStream TokenStream::slice(std::size_t first, std::size_t last) const {
  TokenStream copy;
  copy.tokens_.reserve(last - first);
  for (std::size_t i = first; i < last; ++i) {
    const Token& token = tokens_[i];
    // A `Close` is cut if the copy has no group open, because its `Open` lies before `first`; an
    // `Open` is cut if its `Close` is at `last` or later.
    const bool cut = token.kind == TokenKind::Close ? !copy.has_open_group() : tree_end(i) > last;
    if (!cut) copy.push(token, text(token));
  }
  return copy;
}

SpanRange span_range(const TokenStream& tokens) {
  SpanRange range;
  bool started = false;
  for (std::size_t i = 0; i < tokens.size();) {
    const Token& token = tokens[i];
    if (token.is_invisible()) {
      ++i;
      continue;
    }
    if (!started) range.start = token.span;
    started = true;
    range.end = token.span;
    i = tokens.tree_end(i);
  }
  return range;
}

}  // namespace rust_syntax
