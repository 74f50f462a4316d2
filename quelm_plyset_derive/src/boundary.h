#pragma once

// What the Rust side calls. boundary.rs mirrors these structs and `Token`: change them together.

#include <cstddef>

#include "rust_syntax/src/tokens.h"

namespace quelm_plyset_derive {

template <class Element>
struct Slice {
  const Element* data;
  std::size_t size;

  const Element* begin() const { return data; }
  const Element* end() const { return data + size; }
};

/// A view of a `TokenStream`. Spans and origins are indices into tables that the Rust side keeps
/// for the call. On the way in, the `length` of an `Open` is not read.
struct Tokens {
  Slice<rust_syntax::Token> tokens;
  Slice<char> text;  ///< UTF-8.
};

struct Storage;

/// The result of one call, valid until `quelm_plyset_release` is given its `storage`.
struct Expansion {
  Tokens output;
  Slice<char> failure;  ///< The message to panic with; `data` is null if there is none.
  Storage* storage;
};

static_assert(sizeof(rust_syntax::Token) == 24);
static_assert(sizeof(Expansion) == 7 * sizeof(void*));

inline Tokens lend(const rust_syntax::TokenStream& stream) {
  return {{stream.begin(), stream.size()},
          {stream.text_buffer().data(), stream.text_buffer().size()}};
}

/// Runs the derive on `item`, which is only read, and only during the call.
extern "C" Expansion quelm_plyset_expand(Tokens item) noexcept;

extern "C" void quelm_plyset_release(Storage* storage) noexcept;

}  // namespace quelm_plyset_derive
