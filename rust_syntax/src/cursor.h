#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "rust_syntax/src/tokens.h"

namespace rust_syntax {

/// A reading position in a token stream, which must outlive it. Copy it to look ahead.
///
/// Invisible groups are transparent: their contents read as if written out. `peek` only looks,
/// `eat` consumes a match, and `expect` throws a `SyntaxError` where there is none.
class Cursor {
 public:
  explicit Cursor(const TokenStream& tokens);

  bool at_end() const { return next_ == end_; }

  /// The span of the next token, or of its opening delimiter if it is a group. At the end it is
  /// that of the closing delimiter of the group being read, and outside any group the call site.
  Span span() const;

  /// The text of the next token; empty for a group and at the end.
  std::string_view text() const;

  bool peek(TokenKind kind) const;
  bool peek(Delimiter delimiter) const;

  /// `symbol` is a word such as "pub", or punctuation such as "," or "::". As the compiler hands
  /// operators over character by character, ">" also matches the start of ">>".
  bool peek(std::string_view symbol) const;
  bool eat(std::string_view symbol);
  void expect(std::string_view symbol);

  /// Consumes the next token tree, if there is one.
  void skip();

  /// Like `skip`, and gives a copy of that tree without the invisible groups around it.
  TokenStream take();

  /// Consumes a group with this delimiter and gives a cursor over its contents.
  std::optional<Cursor> enter(Delimiter delimiter);

  /// The same for a group in parentheses, brackets or braces.
  std::optional<Cursor> enter_any();

  /// Consumes an invisible group whole, for a fragment that is not to be looked into.
  bool eat_fragment();

  /// The tokens consumed since `earlier` was copied from this cursor, invisible groups included.
  TokenStream since(const Cursor& earlier) const;

  /// Throws a `SyntaxError` at `span()`.
  [[noreturn]] void fail(std::string_view message) const;

  /// Fails if a token remains.
  void expect_end() const;

 private:
  friend class NestingGuard;

  void move_to(std::size_t index);

  const TokenStream* tokens_;
  std::size_t end_;
  std::size_t position_ = 0;  ///< Before the invisible groups that open at this point.
  std::size_t next_ = 0;      ///< Inside them, at the next visible token.
  int depth_ = 0;
};

/// Bounds the parser's recursion: every cycle of grammar rules holds one, and it fails long
/// before a small thread stack would.
class NestingGuard {
 public:
  explicit NestingGuard(Cursor& cursor);
  ~NestingGuard() { --cursor_.depth_; }
  NestingGuard(const NestingGuard&) = delete;
  NestingGuard& operator=(const NestingGuard&) = delete;

 private:
  Cursor& cursor_;
};

/// Reads a comma-separated list, which may be empty or end in a comma, up to the end of the input
/// or to one of the `terminators` (symbols or delimiters), which it leaves unread.
template <class ParseItem, class... Terminators>
void parse_comma_list(Cursor& cursor, ParseItem parse_item, Terminators... terminators) {
  const auto finished = [&] { return (cursor.at_end() || ... || cursor.peek(terminators)); };
  while (!finished()) {
    parse_item(cursor);
    if (!finished()) cursor.expect(",");
  }
}

}  // namespace rust_syntax
