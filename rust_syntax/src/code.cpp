/*
 * Writes tokens as ops with their operands, and tracks the span in force after the last byte. A
 * `SetSpan` goes out only when the span changes, so a run of tokens with one span pays for it
 * once. The bytes of a `Code` take the call site as their starting span, which is what joining two
 * pieces has to restore.
 */
#include "rust_syntax/src/code.h"

#include <stdexcept>

#include "rust_syntax/src/literal.h"

namespace rust_syntax {

Code Code::ident(std::string_view name) {
  Code code;
  code.write_text(Op::Ident, name);
  return code;
}

Code Code::lifetime(std::string_view name) {
  Code code;
  code.write_byte(Op::JointPunct, '\'');
  code.write_text(Op::Ident, name);
  return code;
}

Code Code::usize_literal(std::size_t value) {
  Code code;
  code.write_u32(Op::Usize, value);
  return code;
}

Code Code::u64_literal(std::uint32_t value) {
  Code code;
  code.write_u32(Op::U64, value);
  return code;
}

Code Code::string_literal(std::string_view content, Span span) {
  Code code;
  code.set_span(span);
  code.write_text(Op::String, content);
  return code;
}

void Code::append(const Code& other) {
  append_at(Span::CallSite, other);
  // `append_at` leaves the call site recorded, but the copied bytes may end under another span.
  // Without this, a later `set_span` could skip a change that is needed.
  span_ = other.span_;
}

void Code::append(const TokenStream& tokens) {
  for (std::size_t i = 0; i < tokens.size();) {
    const Token& token = tokens[i];
    if (token.origin == Origin::Generated) {
      push(token, tokens.text(token));
      ++i;
    } else {
      write_u32(Op::Original, static_cast<std::uint32_t>(token.origin));
      // The origin of an opening token stands for its whole group, so the walk jumps past the
      // close. Generated tokens go one by one, so the user's tokens inside a generated group are
      // still found.
      i = tokens.tree_end(i);
    }
  }
}

void Code::append_at(Span span, const Code& other) {
  set_span(span);
  bytes_ += other.bytes_;
}

void Code::push(const Token& token, std::string_view text) {
  set_span(token.span);
  switch (token.kind) {
    case TokenKind::Ident: return write_text(Op::Ident, text);
    case TokenKind::Punct:
      return write_byte(token.spacing == Spacing::Joint ? Op::JointPunct : Op::Punct, text[0]);
    case TokenKind::Literal: return push_literal(text);
    case TokenKind::Open: return write_byte(Op::Open, static_cast<char>(token.delimiter));
    case TokenKind::Close: return write(Op::Close);
  }
}

void Code::set_span(Span span) {
  if (span != span_) write_u32(Op::SetSpan, static_cast<std::uint32_t>(span));
  span_ = span;
}

// Literals cross by value: to make one from its source text costs a run of the compiler's lexer.
void Code::push_literal(std::string_view text) {
  // `"ab"` has four characters and crosses as the two between the quotes. A string with a
  // backslash would need decoding, and a raw string starts with `r`, so both end in the exception.
  if (const auto integer = decode_integer(text); integer && integer->suffix.empty()) {
    write_u32(Op::Integer, integer->value);
  } else if (text.starts_with('"') && text.find('\\') == std::string_view::npos) {
    write_text(Op::String, text.substr(1, text.size() - 2));
  } else {
    throw std::logic_error(std::string("cannot generate the literal ").append(text));
  }
}

void Code::write(Op op) {
  bytes_ += static_cast<char>(op);
}

void Code::write_byte(Op op, char operand) {
  write(op);
  bytes_ += operand;
}

void Code::write_u32(Op op, std::size_t operand) {
  // Checked before the op is written, so that a throw here could not leave an op without its
  // operand.
  const std::uint32_t value = checked_u32(operand);
  write(op);
  bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void Code::write_text(Op op, std::string_view text) {
  // The length goes first, so the text needs no terminator: an `Ident` of `ab` takes 1 + 4 + 2 = 7
  // bytes.
  write_u32(op, text.size());
  bytes_ += text;
}

}  // namespace rust_syntax
