/*
 * Cuts source text into a token stream in one pass from left to right. `run` calls `step` until
 * the text is used up, and `step` picks a rule by the first few characters. The rules end in
 * `take`, which stores a token and drops its text from `rest_`. Unknown characters, unterminated
 * quotes and unbalanced delimiters make the whole result empty.
 */
#include "rust_syntax/src/lexer.h"

namespace rust_syntax {
namespace {

// In the order of `Delimiter`.
constexpr std::string_view kOpeners = "({[";
// `open` uses an index found in `kOpeners` here, so both strings must keep the same order.
constexpr std::string_view kClosers = ")}]";

bool is_one_of(char c, std::string_view set) {
  return set.find(c) != std::string_view::npos;
}
bool is_punct(char c) {
  return is_one_of(c, "=<>!~+-*/%^&|@.,;:#$?");
}
bool is_digit(char c) {
  return c >= '0' && c <= '9';
}
bool is_letter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
         static_cast<unsigned char>(c) >= 0x80;
}

class Lexer {
 public:
  explicit Lexer(std::string_view source) : rest_(source) {}

  std::optional<TokenStream> run() {
    while (!rest_.empty()) {
      if (!step()) return std::nullopt;
    }
    if (tokens_.has_open_group()) return std::nullopt;
    return std::move(tokens_);
  }

 private:
  // The zero past the end belongs to no character class, so scans stop there without bounds checks
  // of their own.
  char at(std::size_t index) const { return index < rest_.size() ? rest_[index] : '\0'; }

  std::size_t word_end(std::size_t index) const {
    while (is_letter(at(index)) || is_digit(at(index))) ++index;
    return index;
  }

  bool step() {
    const char c = at(0);
    if (is_one_of(c, " \t\r\n")) {
      rest_.remove_prefix(1);
      return true;
    }
    if (is_one_of(c, kOpeners)) return open();
    if (is_one_of(c, kClosers)) return close();
    if (is_digit(c)) return number();
    // `'a` is a lifetime and `'a'` a character, so what follows the word decides. A lifetime
    // becomes a joint `'` and then an identifier.
    if (c == '\'' && is_letter(at(1)) && at(word_end(1)) != '\'') return punct(Spacing::Joint);
    if (c == '\'' || c == '"') return quoted(0);
    // This rule and the next must precede the one for plain words, which would take the `b` or `r`
    // alone.
    if (is_one_of(c, "bc") && is_one_of(at(1), "'\"")) return quoted(1);
    if (rest_.starts_with("r#") && is_letter(at(2))) return leaf(TokenKind::Ident, word_end(2));
    if (is_letter(c)) return leaf(TokenKind::Ident, word_end(0));
    return is_punct(c) && punct(is_punct(at(1)) ? Spacing::Joint : Spacing::Alone);
  }

  bool open() {
    const auto delimiter = static_cast<Delimiter>(kOpeners.find(at(0)));
    closers_ += kClosers[static_cast<std::size_t>(delimiter)];
    return take({.kind = TokenKind::Open, .delimiter = delimiter}, 1);
  }

  bool close() {
    // Also false when no group is open, so a stray closer is refused just like the one in `(]`.
    if (!closers_.ends_with(at(0))) return false;
    closers_.pop_back();
    return take({.kind = TokenKind::Close}, 1);
  }

  bool number() {
    std::size_t end = word_end(0);
    // The dot is not part of the number in `1..2` or `1.max(2)`.
    if (at(end) == '.' && at(end + 1) != '.' && !is_letter(at(end + 1))) end = word_end(end + 1);
    return leaf(TokenKind::Literal, end);
  }

  bool quoted(std::size_t opening) {
    // A backslash takes the next character with it, so the inner quote in `"a\"b"` does not end
    // the literal. `opening` is 1 after a prefix such as `b`.
    for (std::size_t i = opening + 1; i < rest_.size(); i += at(i) == '\\' ? 2 : 1) {
      if (at(i) == at(opening)) return leaf(TokenKind::Literal, i + 1);
    }
    return false;
  }

  bool punct(Spacing spacing) { return take({.kind = TokenKind::Punct, .spacing = spacing}, 1); }
  bool leaf(TokenKind kind, std::size_t length) { return take({.kind = kind}, length); }

  bool take(const Token& token, std::size_t length) {
    tokens_.push(token, rest_.substr(0, length));
    rest_.remove_prefix(length);
    return true;
  }

  std::string_view rest_;
  std::string closers_;  ///< What each open group is waiting for, innermost last.
  TokenStream tokens_;
};

}  // namespace

std::optional<TokenStream> lex(std::string_view source) {
  return Lexer(source).run();
}

}  // namespace rust_syntax
