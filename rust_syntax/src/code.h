#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "rust_syntax/src/tokens.h"

namespace rust_syntax {

/// Tokens on their way to the compiler, held as the bytes that tell the Rust side how to make them.
///
/// The output is a hundred times as long as the input and is never read here. In this form joining
/// two pieces is one copy of a few bytes a token, and the whole crosses the boundary as it is.
class Code {
 public:
  /// Each takes one byte, and is followed by a byte, a native `u32`, or a `u32` length and a text.
  enum class Op : std::uint8_t {
    SetSpan,     ///< `u32`: the span of the tokens made from here on; at first the call site.
    Original,    ///< `u32`: the origin of one of the user's tokens, or of a whole group.
    Ident,       ///< Text.
    Punct,       ///< Byte: the character.
    JointPunct,  ///< Byte: the character.
    Open,        ///< Byte: the `Delimiter`.
    Close,       ///< Nothing.
    Integer,     ///< `u32`: a literal without a suffix.
    Usize,       ///< `u32`: a literal with this suffix.
    U64,         ///< `u32`: a literal with this suffix.
    String,      ///< Text: the content of a literal.
  };

  Code() = default;
  explicit Code(const TokenStream& tokens) { append(tokens); }

  static Code ident(std::string_view name);
  static Code lifetime(std::string_view name);
  static Code usize_literal(std::size_t value);
  static Code u64_literal(std::uint32_t value);
  static Code string_literal(std::string_view content, Span span = Span::CallSite);

  bool empty() const { return bytes_.empty(); }
  std::string_view bytes() const { return bytes_; }

  void reserve(std::size_t byte_count) { bytes_.reserve(byte_count); }

  void append(const Code& other);
  void append(const TokenStream& tokens);

  /// Adds code that is all at the call site, and gives it `span` instead.
  void append_at(Span span, const Code& other);

  /// Adds a token that the program made. A literal must be a plain integer or a plain string.
  void push(const Token& token, std::string_view text);

 private:
  void set_span(Span span);
  void push_literal(std::string_view text);
  void write(Op op);
  void write_byte(Op op, char operand);
  void write_u32(Op op, std::size_t operand);
  void write_text(Op op, std::string_view text);

  std::string bytes_;
  Span span_ = Span::CallSite;  ///< The one in force after the last byte.
};

}  // namespace rust_syntax
