#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rust_syntax {

/// A source position and its hygiene. Only the compiler knows what a value stands for, and only
/// during the call that handed it over.
enum class Span : std::uint32_t { CallSite = 0 };

/// The compiler's own token that a token stands for. Such a token goes back as that original, and
/// a group goes back whole: rebuilt, it would lose the precedence of the macro fragments in it.
enum class Origin : std::uint32_t { Generated = 0 };

enum class TokenKind : std::uint8_t { Ident, Punct, Literal, Open, Close };

/// `Invisible` is what the compiler wraps around a `macro_rules!` fragment such as `$t:ty`.
enum class Delimiter : std::uint8_t { Parenthesis, Brace, Bracket, Invisible };

/// A `Joint` punctuation character may form an operator, or a lifetime, with the next token.
enum class Spacing : std::uint8_t { Alone, Joint };

/// A leaf of a token tree, or one end of a group. Its text lives in the stream that holds it.
struct Token {
  TokenKind kind = TokenKind::Ident;
  Spacing spacing = Spacing::Alone;
  Delimiter delimiter = Delimiter::Parenthesis;
  Span span = Span::CallSite;       ///< Of the whole group for `Open`.
  Span open_span = Span::CallSite;  ///< Of the opening delimiter; `Open` only.
  Origin origin = Origin::Generated;

  // Filled in by the stream.
  std::uint32_t text_start = 0;
  std::uint32_t length = 0;  ///< Bytes of text, or for `Open` the distance to its `Close`.

  std::string_view text_in(const char* buffer) const {
    return {buffer + text_start, kind == TokenKind::Open ? 0 : length};
  }
  bool opens(Delimiter wanted) const { return kind == TokenKind::Open && delimiter == wanted; }
  bool closes(Delimiter wanted) const { return kind == TokenKind::Close && delimiter == wanted; }
  bool is_invisible() const { return opens(Delimiter::Invisible) || closes(Delimiter::Invisible); }
};

/// A sequence of token trees, stored flat: a group is an `Open`, its contents and a `Close`.
/// Copying, walking and destroying one therefore needs no recursion, however deep it is.
class TokenStream {
 public:
  bool empty() const { return tokens_.empty(); }
  std::size_t size() const { return tokens_.size(); }
  const Token& operator[](std::size_t index) const { return tokens_[index]; }
  const Token* begin() const { return tokens_.data(); }
  const Token* end() const { return begin() + size(); }

  /// The source text of one of this stream's tokens; empty for the ends of a group.
  std::string_view text(const Token& token) const { return token.text_in(text_.data()); }

  /// The index just past the token tree that starts at `index`.
  std::size_t tree_end(std::size_t index) const {
    return index + 1 + (tokens_[index].kind == TokenKind::Open ? tokens_[index].length : 0);
  }

  /// Adds one token. A `Close` ends the innermost open group and takes over its delimiter.
  void push(Token token, std::string_view text = {});

  /// A copy of the tokens in `[first, last)`, less the ends of groups that the range cuts through.
  TokenStream slice(std::size_t first, std::size_t last) const;

  bool has_open_group() const { return innermost_open_ != kNoGroup; }

 private:
  static constexpr std::uint32_t kNoGroup = UINT32_MAX;

  std::vector<Token> tokens_;
  std::string text_;
  /// Until a group is closed, the `length` of its `Open` holds the index of the group around it.
  std::uint32_t innermost_open_ = kNoGroup;
};

/// Positions and lengths are held in 32 bits. Throws `std::length_error` if `size` needs more.
std::uint32_t checked_u32(std::size_t size);

/// The spans of the first and the last token tree of a piece of syntax. The stable compiler
/// interface cannot join them, so where one span must do for the whole, it is `start`.
struct SpanRange {
  Span start = Span::CallSite;
  Span end = Span::CallSite;
};

/// Looks through invisible groups, so that a fragment is found where it was written.
SpanRange span_range(const TokenStream& tokens);

}  // namespace rust_syntax
