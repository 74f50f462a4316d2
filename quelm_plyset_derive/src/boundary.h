#pragma once

// What the Rust side calls. boundary.rs mirrors these structs, `Token` and `Code::Op`:
// change them together.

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

/// The item, laid out as in a `TokenStream`, but that the `length` of an `Open` is not read.
/// Spans and origins are indices into tables that the Rust side keeps for the call.
struct Item {
  Slice<rust_syntax::Token> tokens;
  const char* text;  ///< UTF-8.
};

struct Storage;

/// The result of one call, valid until `quelm_plyset_release` is given its `storage`.
struct Expansion {
  Slice<char> code;     ///< The bytes of a `Code`.
  Slice<char> failure;  ///< The message to panic with; `data` is null if there is none.
  Storage* storage;
};

static_assert(sizeof(rust_syntax::Token) == 24);
static_assert(sizeof(Item) == 3 * sizeof(void*));
static_assert(sizeof(Expansion) == 5 * sizeof(void*));

/// Runs the derive on `item`, which is only read, and only during the call.
extern "C" Expansion quelm_plyset_expand(Item item) noexcept;

extern "C" void quelm_plyset_release(Storage* storage) noexcept;

}  // namespace quelm_plyset_derive
