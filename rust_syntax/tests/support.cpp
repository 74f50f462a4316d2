/*
 * Stands in for the compiler in the tests, in both directions. `tokens_of` lexes a source and
 * gives its tokens spans and origins, and `unpack` decodes generated code, resolving origins
 * against the input stream. The two must agree on the numbering of origins, and `errors_in`
 * depends on the byte offsets that `tokens_of` packs into spans. The printing functions turn
 * streams back into text for comparison.
 */
#include "rust_syntax/tests/support.h"

#include <cstring>
#include <stdexcept>

#include "rust_syntax/src/code.h"
#include "rust_syntax/src/cursor.h"
#include "rust_syntax/src/lexer.h"

namespace rust_syntax::support {
namespace {

// A span packs the offsets of its start and end, which is meaningful for short sources only.
Span span_between(std::size_t start, std::size_t end) {
  // Bytes 3 to 5 become `3 << 16 | 5`. A token at offset 0 still differs from `Span::CallSite`,
  // because its end is not 0.
  return Span{static_cast<std::uint32_t>(start << 16 | (end & 0xFFFF))};
}
std::size_t start_of(Span span) {
  return static_cast<std::uint32_t>(span) >> 16;
}
std::size_t end_of(Span span) {
  return static_cast<std::uint32_t>(span) & 0xFFFF;
}

std::string_view spelling(const TokenStream& tokens, const Token& token) {
  // Indexed by the value of `Delimiter`, so both arrays must keep the order of its enumerators.
  constexpr std::string_view kOpeners[] = {"(", "{", "[", "«"};
  constexpr std::string_view kClosers[] = {")", "}", "]", "»"};
  const auto delimiter = static_cast<std::size_t>(token.delimiter);
  if (token.kind == TokenKind::Open) return kOpeners[delimiter];
  return token.kind == TokenKind::Close ? kClosers[delimiter] : tokens.text(token);
}

}  // namespace

TokenStream tokens_of(std::string_view source) {
  const TokenStream lexed = lex(source).value();
  std::vector<std::size_t> starts;
  std::size_t offset = 0;
  for (const Token& token : lexed) {
    // Searching from the end of the previous token tells equal spellings apart: the two tokens of
    // `a a` are found at 0 and 2.
    starts.push_back(source.find(spelling(lexed, token), offset));
    offset = starts.back() + spelling(lexed, token).size();
  }

  TokenStream tokens;
  for (std::size_t i = 0; i < lexed.size(); ++i) {
    Token token = lexed[i];
    const std::string_view text = spelling(lexed, token);
    token.span = token.open_span = span_between(starts[i], starts[i] + text.size());
    if (token.kind == TokenKind::Open) {
      // `tree_end(i) - 1` is the matching `Close`, whose delimiter is one byte long, so this span
      // covers the group up to and including it.
      token.span = span_between(starts[i], starts[lexed.tree_end(i) - 1] + 1);
    }
    // The marks were lexed as ordinary tokens and become the ends of an invisible group here.
    // Replacing the token also resets its span to the call site, and `push` copies the delimiter
    // to the `Close`.
    if (text == "«") token = {.kind = TokenKind::Open, .delimiter = Delimiter::Invisible};
    if (text == "»") token = {.kind = TokenKind::Close};
    // Origins count from 1, since 0 means `Generated`; `unpack` subtracts the 1 again.
    token.origin = Origin{static_cast<std::uint32_t>(i + 1)};
    tokens.push(token, text);
  }
  return tokens;
}

TokenStream unpack(std::string_view code, const TokenStream& input) {
  const auto take = [&](std::size_t count) {
    if (count > code.size()) throw std::invalid_argument("the code is cut short");
    code.remove_prefix(count);
    // The prefix is already removed, so the taken bytes lie just before the new start of `code`.
    return std::string_view(code.data() - count, count);
  };
  const auto u32 = [&] {
    std::uint32_t value = 0;
    std::memcpy(&value, take(sizeof value).data(), sizeof value);
    return value;
  };
  TokenStream tokens;
  // Kept across operations, so a span that was set holds for each following generated token until
  // the next `SetSpan`. Tokens copied from the input keep their own.
  Token token;
  const auto make = [&](TokenKind kind, std::string_view text, Spacing spacing = Spacing::Alone) {
    token.kind = kind;
    token.spacing = spacing;
    tokens.push(token, text);
  };
  const auto copy_tree = [&](std::size_t first) {
    // An origin of 0 wraps around to the largest 32-bit index after the subtraction and is
    // rejected here as out of range.
    if (first >= input.size() || input[first].kind == TokenKind::Close) {
      throw std::invalid_argument("not an origin");
    }
    for (std::size_t i = first; i < input.tree_end(first); ++i) {
      tokens.push(input[i], input.text(input[i]));
    }
  };

  using enum Code::Op;
  while (!code.empty()) {
    switch (static_cast<Code::Op>(take(1)[0])) {
      case SetSpan: token.span = token.open_span = Span{u32()}; break;
      case Original: copy_tree(u32() - 1); break;
      case Ident: make(TokenKind::Ident, take(u32())); break;
      case Punct: make(TokenKind::Punct, take(1)); break;
      case JointPunct: make(TokenKind::Punct, take(1), Spacing::Joint); break;
      case Open:
        token.delimiter = static_cast<Delimiter>(take(1)[0]);
        make(TokenKind::Open, {});
        break;
      case Close: make(TokenKind::Close, {}); break;
      case Integer: make(TokenKind::Literal, std::to_string(u32())); break;
      case Usize: make(TokenKind::Literal, std::to_string(u32()) + "usize"); break;
      case U64: make(TokenKind::Literal, std::to_string(u32()) + "u64"); break;
      // The text goes between the quotes unescaped, and `errors_in` takes the quotes off again.
      case String: make(TokenKind::Literal, std::string("\"").append(take(u32())) + '"'); break;
      default: throw std::invalid_argument("unknown operation");
    }
  }
  if (tokens.has_open_group()) throw std::invalid_argument("a group is left open");
  return tokens;
}

std::string print(const TokenStream& tokens) {
  std::string text;
  for (const Token& token : tokens) {
    text += spelling(tokens, token);
    if (token.spacing == Spacing::Alone) text += ' ';
  }
  return text;
}

std::string spelled(const TokenStream& tokens) {
  std::string text;
  for (const Token& token : tokens) {
    // Spaces ignore the spacing of the tokens, unlike in `print`, so joint and separate
    // punctuation compare equal.
    if (!text.empty()) text += ' ';
    text += spelling(tokens, token);
  }
  return text;
}

std::string spelled(std::string_view source) {
  return spelled(tokens_of(source));
}

Span span_of(std::string_view source, std::string_view needle) {
  for (const Token& token : tokens_of(source)) {
    // Only the first occurrence of `needle` counts, and a token must start exactly there.
    if (start_of(token.span) == source.find(needle)) return token.span;
  }
  throw std::invalid_argument("no token starts there");
}

std::vector<std::string> errors_in(const TokenStream& output, std::string_view source) {
  std::vector<std::string> errors;
  for (Cursor cursor(output); !cursor.at_end();) {
    const Span start = cursor.span();
    for (const char* symbol : {"::", "core", "::", "compile_error", "!"}) {
      if (!cursor.eat(symbol)) throw std::invalid_argument("not only errors: " + print(output));
    }
    // Five tokens later the cursor is at the brace, which carries the end of the place, while
    // `start` came from the first `::`.
    const Span end = cursor.span();
    const std::string_view literal = cursor.enter(Delimiter::Brace).value().text();

    std::string error(source);
    // The closing mark goes in first; inserting the opening one earlier would shift the end
    // offset. A message at the call site gets no marks.
    if (start != Span::CallSite) error.insert(end_of(end), "›").insert(start_of(start), "‹");
    errors.push_back(error.append(" => ").append(literal.substr(1, literal.size() - 2)));
  }
  return errors;
}

std::string unmarked(std::string marked) {
  for (const std::string_view mark : {"‹", "›"}) {
    if (const auto at = marked.find(mark); at != std::string::npos) marked.erase(at, mark.size());
  }
  return marked;
}

std::string repeated(std::string_view text, std::size_t count) {
  std::string result;
  for (std::size_t i = 0; i < count; ++i) result += text;
  return result;
}

}  // namespace rust_syntax::support
