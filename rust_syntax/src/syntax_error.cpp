#include "rust_syntax/src/syntax_error.h"

#include "rust_syntax/src/literal.h"
#include "rust_syntax/src/quote.h"

namespace rust_syntax {

SyntaxError::SyntaxError(Span span, std::string_view message) {
  messages_.push_back({{span, span}, std::string(message)});
}

SyntaxError::SyntaxError(const TokenStream& tokens, std::string_view message) {
  messages_.push_back({span_range(tokens), std::string(message)});
}

void SyntaxError::combine(const SyntaxError& later) {
  for (const Message& message : later.messages_) messages_.push_back(message);
}

TokenStream SyntaxError::to_compile_error() const {
  TokenStream output;
  // The compiler underlines from the invocation's first token to its last.
  for (const auto& [place, text] : messages_) {
    output.append(quote_spanned(place.start, "::core::compile_error!"_rust));
    output.append(
        quote_spanned(place.end, "{ #text }"_rust, {{"text", string_literal(text, place.end)}}));
  }
  return output;
}

}  // namespace rust_syntax
