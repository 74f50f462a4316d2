#pragma once

#include <optional>

#include "plyset_derive_impl/src/prelude.h"

namespace plyset_derive_impl {

/// Collects the mistakes in one struct, so that the user sees them all at once.
class Errors {
 public:
  void append(const SyntaxError& error) {
    if (held_) {
      held_->combine(error);
    } else {
      held_ = error;
    }
  }

  /// The errors in the order of appending, or nothing if there were none.
  std::optional<Code> into_compile_error() const {
    if (!held_) return std::nullopt;
    return held_->to_compile_error();
  }

 private:
  std::optional<SyntaxError> held_;
};

}  // namespace plyset_derive_impl
