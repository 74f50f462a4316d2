#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "rust_syntax/src/cursor.h"

namespace rust_syntax {

struct IntegerLiteral {
  std::uint32_t value;
  std::string_view suffix;
};

/// Decodes a literal's text, in any base. Nothing unless it is an integer that fits in 32 bits.
std::optional<IntegerLiteral> decode_integer(std::string_view text);

/// Consumes a literal of any kind. `true`, `false` and a negated number count as one.
bool eat_literal(Cursor& cursor);

/// Consumes a literal of any kind, and gives its value if it is an integer that fits in a `u32`.
std::optional<std::uint32_t> read_u32(Cursor& cursor);

}  // namespace rust_syntax
