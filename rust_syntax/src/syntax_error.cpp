/*
 * Gathers messages with their places and turns each into the tokens of one `compile_error!`
 * invocation, so that a caught error can be handed back as generated code.
 */
#include "rust_syntax/src/syntax_error.h"

#include "rust_syntax/src/quote.h"

namespace rust_syntax {

SyntaxError::SyntaxError(Span span, std::string_view message)
    : SyntaxError({span, span}, message) {}

SyntaxError::SyntaxError(SpanRange place, std::string_view message) {
  messages_.push_back({place, std::string(message)});
}

void SyntaxError::combine(const SyntaxError& later) {
  for (const Message& message : later.messages_) messages_.push_back(message);
}

Code SyntaxError::to_compile_error() const {
  Code output;
  // The compiler underlines from the invocation's first token to its last.
  for (const auto& [place, text] : messages_) {
    output.append(quote_spanned(place.start, "::core::compile_error!"_rust));
    // The span reaches only the braces, since a value keeps its own, so the literal is given
    // `place.end` separately.
    output.append(quote_spanned(place.end, "{ #text }"_rust,
                                {{"text", Code::string_literal(text, place.end)}}));
  }
  return output;
}

}  // namespace rust_syntax
