/*
 * Recognizes literal tokens and decodes small integers from their text. `eat_literal` only moves
 * the cursor, `decode_integer` only reads text, and `read_u32` combines them.
 */
#include "rust_syntax/src/literal.h"

namespace rust_syntax {
namespace {

// Not less than any base in use, so the test against the base also stops at characters that are no
// digits.
constexpr unsigned kNotADigit = 16;

unsigned digit_value(char c) {
  if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<unsigned>(c - 'a') + 10;
  if (c >= 'A' && c <= 'F') return static_cast<unsigned>(c - 'A') + 10;
  return kNotADigit;
}

unsigned base_of(std::string_view text) {
  if (text.starts_with("0x")) return 16;
  if (text.starts_with("0o")) return 8;
  return text.starts_with("0b") ? 2 : 10;
}

}  // namespace

std::optional<IntegerLiteral> decode_integer(std::string_view text) {
  const unsigned base = base_of(text);
  if (base != 10) text.remove_prefix(2);

  std::uint64_t value = 0;
  bool has_digits = false;
  for (; !text.empty(); text.remove_prefix(1)) {
    if (text[0] == '_') continue;
    // What remains is the suffix: `7u8` stops with the value 7 and `u8` left over.
    if (digit_value(text[0]) >= base) break;
    value = value * base + digit_value(text[0]);
    // Tested after each digit, so the 64-bit value cannot overflow: it is at most 32 bits wide
    // before the next multiplication by up to 16.
    if (value > UINT32_MAX) return std::nullopt;
    has_digits = true;
  }
  // A fraction, an exponent or a digit too large for the base is no suffix.
  if (!has_digits || text.find_first_of(".eE23456789") == 0) return std::nullopt;
  return IntegerLiteral{static_cast<std::uint32_t>(value), text};
}

bool eat_literal(Cursor& cursor) {
  if (cursor.eat("true") || cursor.eat("false")) return true;
  // The sign is eaten on a copy, so a `-` without a number after it stays unread.
  Cursor ahead = cursor;
  const bool negated = ahead.eat("-");
  if (!ahead.peek(TokenKind::Literal)) return false;
  if (negated && ahead.text().find_first_of("0123456789") != 0) return false;
  ahead.skip();
  cursor = ahead;
  return true;
}

std::optional<std::uint32_t> read_u32(Cursor& cursor) {
  // Read before the cursor moves on. For `-5` this is just `-`, which does not decode: the literal
  // is consumed but gives no value.
  const std::string_view first_token = cursor.text();
  if (!eat_literal(cursor)) return std::nullopt;
  const std::optional<IntegerLiteral> integer = decode_integer(first_token);
  return integer ? std::optional(integer->value) : std::nullopt;
}

}  // namespace rust_syntax
