#include "rust_syntax/src/quote.h"

#include <stdexcept>

#include "rust_syntax/src/lexer.h"

namespace rust_syntax {
namespace {

[[noreturn]] void reject(std::string_view problem, std::string_view detail = {}) {
  throw std::logic_error(std::string("faulty template: ").append(problem).append(detail));
}

bool is_punct(const TokenStream& tokens, std::size_t index, char c) {
  return index < tokens.size() && tokens[index].kind == TokenKind::Punct &&
         tokens.text(tokens[index])[0] == c;
}

bool starts_hole(const TokenStream& tokens, std::size_t index) {
  return is_punct(tokens, index, '#') && index + 1 < tokens.size() &&
         tokens[index + 1].kind == TokenKind::Ident;
}

bool starts_repetition(const TokenStream& tokens, std::size_t index) {
  return is_punct(tokens, index, '#') && index + 1 < tokens.size() &&
         tokens[index + 1].opens(Delimiter::Parenthesis);
}

/// One use of a template.
class Expansion {
 public:
  Expansion(TokenStream& output, Span span, const Template& source, Bindings bindings,
            Bindings shared)
      : output_(output), span_(span), source_(source.tokens), bindings_(bindings), shared_(shared) {}

  void run() {
    if (output_.empty()) output_.reserve(2 * source_.size());
    emit(0, source_.size(), std::nullopt);
  }

 private:
  /// Emits the template's tokens `[first, last)`. In a repetition, lists give their `element`.
  void emit(std::size_t first, std::size_t last, std::optional<std::size_t> element) {
    for (std::size_t i = first; i < last;) {
      if (starts_hole(source_, i)) {
        emit_value(find_binding(i), element);
        i += 2;
      } else if (starts_repetition(source_, i)) {
        i = emit_repetition(i);
      } else {
        Token token = source_[i++];
        token.span = token.open_span = span_;
        output_.push(token, source_.text(token));
      }
    }
  }

  void emit_value(const Binding& binding, std::optional<std::size_t> element) {
    if (!binding.list) return output_.append(*binding.single);
    if (!element) reject("list outside a repetition: #", binding.name);
    output_.append(binding.list->element(*element));
  }

  /// Gives the index just past the repetition that starts at `start`.
  std::size_t emit_repetition(std::size_t start) {
    const std::size_t first = start + 2;
    const std::size_t last = source_.tree_end(start + 1) - 1;
    const bool separated = is_punct(source_, last + 1, ',');
    const std::size_t star = last + (separated ? 2 : 1);
    if (!is_punct(source_, star, '*')) reject("repetition without `*`");

    const std::size_t count = repetition_count(first, last);
    for (std::size_t element = 0; element < count; ++element) {
      if (separated && element > 0) output_.push({.kind = TokenKind::Punct, .span = span_}, ",");
      emit(first, last, element);
    }
    return star + 1;
  }

  std::size_t repetition_count(std::size_t first, std::size_t last) const {
    std::optional<std::size_t> count;
    for (std::size_t i = first; i < last; ++i) {
      if (!starts_hole(source_, i)) continue;
      const Binding& binding = find_binding(i);
      if (!binding.list) continue;
      if (count && *count != binding.list->size) reject("lists differ in length: #", binding.name);
      count = binding.list->size;
    }
    if (!count) reject("repetition without a list");
    return *count;
  }

  const Binding& find_binding(std::size_t hole) const {
    const std::string_view name = source_.text(source_[hole + 1]);
    for (const Bindings& bindings : {bindings_, shared_}) {
      for (const Binding& binding : bindings) {
        if (binding.name == name) return binding;
      }
    }
    reject("no value for #", name);
  }

  TokenStream& output_;
  Span span_;
  const TokenStream& source_;
  Bindings bindings_;
  Bindings shared_;
};

}  // namespace

Template::Template(std::string_view source) {
  const std::optional<TokenStream> lexed = lex(source);
  if (!lexed) reject("not Rust tokens: ", source);
  for (std::size_t i = 0; i < lexed->size(); ++i) {
    Token token = (*lexed)[i];
    // In `<#ty`, the `<` must not fuse with whatever the hole begins with.
    if (is_punct(*lexed, i + 1, '#')) token.spacing = Spacing::Alone;
    tokens.push(token, lexed->text(token));
  }
}

TokenStream quote_spanned(Span span, const Template& source, Bindings bindings) {
  TokenStream output;
  Expansion(output, span, source, bindings, {}).run();
  return output;
}

TokenStream quote(const Template& source, Bindings bindings) {
  return quote_spanned(Span::CallSite, source, bindings);
}

void quote_into(TokenStream& output, const Template& source, Bindings bindings, Bindings shared) {
  Expansion(output, Span::CallSite, source, bindings, shared).run();
}

}  // namespace rust_syntax
