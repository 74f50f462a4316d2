#pragma once

#include "quelm_plyset_derive/src/boundary.h"

namespace quelm_plyset_derive {

/// A stream's texts lie in one buffer, which starts with that of its first token.
inline const char* text_buffer(const rust_syntax::TokenStream& item) {
  return item.empty() ? "" : item.text(item[0]).data();
}

/// One call across the boundary, as the Rust side makes it; released at the end of its scope.
struct Call : Expansion {
  explicit Call(const rust_syntax::TokenStream& item)
      : Expansion(quelm_plyset_expand({{item.begin(), item.size()}, text_buffer(item)})) {}
  ~Call() { quelm_plyset_release(storage); }
  Call(const Call&) = delete;
  Call& operator=(const Call&) = delete;

  bool failed() const { return failure.data != nullptr; }
};

}  // namespace quelm_plyset_derive
