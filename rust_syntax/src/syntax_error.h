#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rust_syntax/src/code.h"
#include "rust_syntax/src/tokens.h"

namespace rust_syntax {

/// One or more mistakes in the user's code, each with its place. Parsers throw it.
class SyntaxError {
 public:
  SyntaxError(Span span, std::string_view message);

  /// Underlines several tokens.
  SyntaxError(SpanRange place, std::string_view message);

  /// Adds the messages of `later` after those already held.
  void combine(const SyntaxError& later);

  /// One `::core::compile_error!` for each message, in order.
  Code to_compile_error() const;

 private:
  struct Message {
    SpanRange place;
    std::string text;
  };

  std::vector<Message> messages_;
};

}  // namespace rust_syntax
