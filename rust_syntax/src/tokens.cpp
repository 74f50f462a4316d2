#include "rust_syntax/src/tokens.h"

#include <stdexcept>

namespace rust_syntax {
namespace {

std::uint32_t narrow(std::size_t size) {
  if (size >= UINT32_MAX) throw std::length_error("token stream too long");
  return static_cast<std::uint32_t>(size);
}

}  // namespace

TokenStream::TokenStream() = default;
TokenStream::TokenStream(const TokenStream&) = default;
TokenStream::TokenStream(TokenStream&&) noexcept = default;
TokenStream& TokenStream::operator=(const TokenStream&) = default;
TokenStream& TokenStream::operator=(TokenStream&&) noexcept = default;
TokenStream::~TokenStream() = default;

void TokenStream::push(Token token, std::string_view text) {
  const std::uint32_t index = narrow(tokens_.size());
  token.text_start = narrow(text_.size());
  if (token.kind == TokenKind::Open) {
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
    token.length = narrow(text.size());
    text_ += text;
  }
  tokens_.push_back(token);
}

void TokenStream::append(const TokenStream& other) {
  const std::size_t first = tokens_.size();
  const std::size_t text_shift = text_.size();
  tokens_.insert(tokens_.end(), other.begin(), other.end());
  text_ += other.text_;
  for (std::size_t i = first; i < tokens_.size(); ++i) {
    tokens_[i].text_start = narrow(tokens_[i].text_start + text_shift);
  }
}

void TokenStream::reserve(std::size_t token_count) {
  constexpr std::size_t kUsualTextSize = 4;
  tokens_.reserve(token_count);
  text_.reserve(token_count * kUsualTextSize);
}

TokenStream TokenStream::slice(std::size_t first, std::size_t last) const {
  TokenStream copy;
  copy.tokens_.reserve(last - first);
  for (std::size_t i = first; i < last; ++i) {
    const Token& token = tokens_[i];
    const bool cut = token.kind == TokenKind::Close ? !copy.has_open_group() : tree_end(i) > last;
    if (!cut) copy.push(token, text(token));
  }
  return copy;
}

TokenStream single_token(TokenKind kind, std::string_view text, Span span) {
  TokenStream stream;
  stream.push({.kind = kind, .span = span}, text);
  return stream;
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
