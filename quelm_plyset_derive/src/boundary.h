#pragma once

// What the Rust side calls. boundary.rs mirrors these declarations: change them together.

#include <cstddef>
#include <cstdint>

namespace quelm_plyset_derive {

template <class Element>
struct Slice {
  const Element* data;
  std::size_t size;

  const Element* begin() const { return data; }
  const Element* end() const { return data + size; }
};

/// A group crosses as the kind of its delimiter, then its contents, then `Close`.
enum class Kind : std::uint8_t {
  Ident,
  Punct,
  JointPunct,
  Literal,
  Parenthesis,
  Brace,
  Bracket,
  Invisible,
  Close,
  // Only in the output.
  Original,
  Integer,
  Usize,
  U64,
  String,
};

/// Spans and origins are indices into tables that the Rust side keeps for the call. Span 0 is the
/// call site, and origins count from 1.
struct InputToken {
  Kind kind;
  std::uint32_t span;
  std::uint32_t open_span;  ///< Of a group's opening delimiter.
  std::uint32_t origin;
  Slice<char> text;
};

/// One step in building the output. What `value` holds depends on the kind:
///
///   Ident, Literal        the index in `Expansion::texts` of its source text
///   String                the index in `Expansion::texts` of its content
///   Punct, JointPunct     the character
///   Integer, Usize, U64   the number
///   Original              the origin of an input token, or of a whole input group
struct OutputToken {
  Kind kind;
  std::uint32_t span;
  std::uint32_t value;
};

struct Storage;

/// The result of one call, valid until `quelm_plyset_release` is given its `storage`.
struct Expansion {
  Slice<OutputToken> tokens;
  Slice<Slice<char>> texts;
  Slice<char> failure;  ///< The message to panic with; `data` is null if there is none.
  Storage* storage;
};

static_assert(sizeof(InputToken) == 16 + 2 * sizeof(void*));
static_assert(sizeof(OutputToken) == 12);
static_assert(sizeof(Expansion) == 7 * sizeof(void*));

extern "C" {

/// Runs the derive on `item`, which is only read during the call. All texts are UTF-8.
Expansion quelm_plyset_expand(Slice<InputToken> item) noexcept;

void quelm_plyset_release(Storage* storage) noexcept;
}

}  // namespace quelm_plyset_derive
