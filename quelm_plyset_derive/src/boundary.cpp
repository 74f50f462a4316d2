#include "quelm_plyset_derive/src/boundary.h"

#include <memory>
#include <stdexcept>

#include "quelm_plyset_derive/src/lib.h"
#include "rust_syntax/src/literal.h"

namespace quelm_plyset_derive {

using namespace rust_syntax;

/// Owns all that an `Expansion` points to.
struct Storage {
  TokenStream output;
  std::vector<OutputToken> tokens;
  std::vector<Slice<char>> texts;  ///< Into `output`.
  std::string failure;
};

namespace {

template <class Container>
Slice<typename Container::value_type> slice_of(const Container& elements) {
  return {elements.data(), elements.size()};
}

Token shape_of(Kind kind) {
  switch (kind) {
    case Kind::Ident: return {.kind = TokenKind::Ident};
    case Kind::Punct: return {.kind = TokenKind::Punct};
    case Kind::JointPunct: return {.kind = TokenKind::Punct, .spacing = Spacing::Joint};
    case Kind::Literal: return {.kind = TokenKind::Literal};
    case Kind::Parenthesis: return {.kind = TokenKind::Open, .delimiter = Delimiter::Parenthesis};
    case Kind::Brace: return {.kind = TokenKind::Open, .delimiter = Delimiter::Brace};
    case Kind::Bracket: return {.kind = TokenKind::Open, .delimiter = Delimiter::Bracket};
    case Kind::Invisible: return {.kind = TokenKind::Open, .delimiter = Delimiter::Invisible};
    case Kind::Close: return {.kind = TokenKind::Close};
    default: throw std::logic_error("an output token in the input");
  }
}

Kind kind_of(Delimiter delimiter) {
  switch (delimiter) {
    case Delimiter::Parenthesis: return Kind::Parenthesis;
    case Delimiter::Brace: return Kind::Brace;
    case Delimiter::Bracket: return Kind::Bracket;
    default: return Kind::Invisible;
  }
}

TokenStream decode(Slice<InputToken> item) {
  TokenStream tokens;
  for (const InputToken& input : item) {
    Token token = shape_of(input.kind);
    token.span = Span{input.span};
    token.open_span = Span{input.open_span};
    token.origin = Origin{input.origin};
    tokens.push(token, {input.text.data, input.text.size});
  }
  return tokens;
}

/// Turns `storage.output` into the steps that build it.
class Encoder {
 public:
  explicit Encoder(Storage& storage) : storage_(storage) {}

  void run() {
    const TokenStream& output = storage_.output;
    storage_.tokens.reserve(output.size());
    for (std::size_t i = 0; i < output.size();) {
      const Token& token = output[i];
      const auto [kind, value] = encode(token, output.text(token));
      storage_.tokens.push_back({kind, static_cast<std::uint32_t>(token.span), value});
      i = kind == Kind::Original ? output.tree_end(i) : i + 1;
    }
  }

 private:
  struct Step {
    Kind kind;
    std::uint32_t value = 0;
  };

  Step encode(const Token& token, std::string_view text) {
    if (token.origin != Origin::Generated) {
      return {Kind::Original, static_cast<std::uint32_t>(token.origin)};
    }
    switch (token.kind) {
      case TokenKind::Ident: return {Kind::Ident, add_text(text)};
      case TokenKind::Punct:
        return {token.spacing == Spacing::Joint ? Kind::JointPunct : Kind::Punct,
                static_cast<unsigned char>(text[0])};
      case TokenKind::Literal: return encode_literal(text);
      case TokenKind::Open: return {kind_of(token.delimiter)};
      default: return {Kind::Close};
    }
  }

  /// By value where possible: from its source text, a literal costs a call to the compiler's lexer.
  Step encode_literal(std::string_view text) {
    if (const std::optional<IntegerLiteral> integer = decode_integer(text)) {
      if (integer->suffix.empty()) return {Kind::Integer, integer->value};
      if (integer->suffix == "usize") return {Kind::Usize, integer->value};
      if (integer->suffix == "u64") return {Kind::U64, integer->value};
    }
    if (text.starts_with('"') && text.find('\\') == std::string_view::npos) {
      return {Kind::String, add_text(text.substr(1, text.size() - 2))};
    }
    return {Kind::Literal, add_text(text)};
  }

  std::uint32_t add_text(std::string_view text) {
    storage_.texts.push_back(slice_of(text));
    return static_cast<std::uint32_t>(storage_.texts.size() - 1);
  }

  Storage& storage_;
};

/// Throws only if there is no memory left even for a message.
Expansion expand(Slice<InputToken> item) {
  auto storage = std::make_unique<Storage>();
  Expansion expansion{};
  try {
    storage->output = derive_shader_type(decode(item));
    Encoder(*storage).run();
    expansion.tokens = slice_of(storage->tokens);
    expansion.texts = slice_of(storage->texts);
  } catch (const std::exception& failure) {
    storage->failure = failure.what();
    expansion.failure = slice_of(storage->failure);
  }
  expansion.storage = storage.release();
  return expansion;
}

}  // namespace

Expansion quelm_plyset_expand(Slice<InputToken> item) noexcept {
  try {
    return expand(item);
  } catch (...) {
    return {{}, {}, slice_of(std::string_view("out of memory")), nullptr};
  }
}

void quelm_plyset_release(Storage* storage) noexcept {
  delete storage;
}

}  // namespace quelm_plyset_derive
