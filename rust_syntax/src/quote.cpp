/*
 * Turns templates of Rust code into token sequences with values filled in. A `Template` is lexed
 * and split once into pieces, each made of plain tokens followed by at most one hole or
 * repetition. Every use then walks the pieces with an `Interpolation`, which looks up the holes by
 * name and appends to the output. Faults in a template or its bindings throw `std::logic_error`,
 * not the `SyntaxError` meant for parsed input.
 */
#include "rust_syntax/src/quote.h"

#include <stdexcept>

#include "rust_syntax/src/lexer.h"

namespace rust_syntax {
namespace {

using Pieces = std::vector<Template::Piece>;

[[noreturn]] void reject(std::string_view problem, std::string_view detail = {}) {
  throw std::logic_error(std::string("faulty template: ").append(problem).append(detail));
}

/// Cuts the template's tokens `[first, last)` at their holes and repetitions.
Pieces split(const TokenStream& tokens, std::size_t first, std::size_t last) {
  const auto is = [&](std::size_t i, std::string_view text) {
    return i < last && tokens.text(tokens[i]) == text;
  };
  // The last piece is the one being filled, and a hole or repetition closes it. `emplace_back` can
  // invalidate `piece`, so it comes last in its branch.
  Pieces pieces(1);
  for (std::size_t i = first; i < last;) {
    Template::Piece& piece = pieces.back();
    // A `#` before anything but a word or a parenthesis is a plain token, so `#[inline]` can be
    // written as it is.
    const bool marked = is(i, "#") && i + 1 < last;
    if (marked && tokens[i + 1].kind == TokenKind::Ident) {
      piece.hole = tokens.text(tokens[i + 1]);
      i += 2;
      pieces.emplace_back();
    } else if (marked && tokens[i + 1].opens(Delimiter::Parenthesis)) {
      const std::size_t end = tokens.tree_end(i + 1);
      piece.repeated = split(tokens, i + 2, end - 1);
      i = end;
      // Only a comma can separate. For the values a and b, `#(#x),*` gives `a, b` and `#(#x,)*`
      // gives `a, b,`.
      if (is(i, ",")) piece.separator.push({.kind = TokenKind::Punct}, tokens.text(tokens[i++]));
      if (!is(i++, "*")) reject("repetition without `*`");
      pieces.emplace_back();
    } else {
      Token token = tokens[i++];
      // In `<#ty`, the `<` must not fuse with whatever the hole begins with.
      if (is(i, "#")) token.spacing = Spacing::Alone;
      piece.tokens.push(token, tokens.text(token));
    }
  }
  return pieces;
}

/// One use of a template.
struct Interpolation {
  Code& output;
  Span span;
  Bindings bindings;
  Bindings shared;

  /// Inside a repetition, `element` says which of their values the lists give.
  void emit(const Pieces& pieces, std::optional<std::size_t> element = std::nullopt) const {
    for (const Template::Piece& piece : pieces) {
      // `span` goes to the template's own tokens only. Values are appended without it.
      if (!piece.tokens.empty()) output.append_at(span, piece.tokens);
      if (!piece.hole.empty()) emit_value(find_binding(piece.hole), element);
      // `split` returns at least one piece, so even an empty `#()*` gets here, and is then
      // rejected for having no list.
      if (!piece.repeated.empty()) emit_repetition(piece);
    }
  }

  // Code and syntax values ignore `element`, so inside a repetition they come out the same each
  // time.
  void emit_value(const Binding& binding, std::optional<std::size_t> element) const {
    if (binding.code != nullptr) return output.append(*binding.code);
    if (binding.syntax != nullptr) return output.append(*binding.syntax);
    if (!element) reject("list outside a repetition: #", binding.name);
    output.append(binding.list->element(*element));
  }

  void emit_repetition(const Template::Piece& repetition) const {
    const std::size_t count = repetition_count(repetition.repeated);
    for (std::size_t element = 0; element < count; ++element) {
      if (element > 0) output.append_at(span, repetition.separator);
      // A repetition nested in this one does not use `element`: it counts through its own lists
      // from the start.
      emit(repetition.repeated, element);
    }
  }

  // Takes the count from the lists used directly in the repetition. Other values and nested
  // repetitions have no say, and lists of 2 and 3 elements together are rejected.
  std::size_t repetition_count(const Pieces& pieces) const {
    std::optional<std::size_t> count;
    for (const Template::Piece& piece : pieces) {
      if (piece.hole.empty()) continue;
      const auto& list = find_binding(piece.hole).list;
      if (!list) continue;
      if (count && *count != list->size) reject("lists differ in length: #", piece.hole);
      count = list->size;
    }
    if (!count) reject("repetition without a list");
    return *count;
  }

  const Binding& find_binding(std::string_view hole) const {
    // `bindings` comes first, so its value wins over one of the same name in `shared`.
    for (const Bindings& scope : {bindings, shared}) {
      for (const Binding& binding : scope) {
        if (binding.name == hole) return binding;
      }
    }
    reject("no value for #", hole);
  }
};

}  // namespace

Template::Template(std::string_view source) {
  const std::optional<TokenStream> tokens = lex(source);
  if (!tokens) reject("not Rust tokens: ", source);
  pieces = split(*tokens, 0, tokens->size());
}

Template::~Template() = default;

Code quote_spanned(Span span, const Template& source, Bindings bindings) {
  Code output;
  Interpolation{output, span, bindings, {}}.emit(source.pieces);
  return output;
}

Code quote(const Template& source, Bindings bindings) {
  return quote_spanned(Span::CallSite, source, bindings);
}

void quote_into(Code& output, const Template& source, Bindings bindings, Bindings shared) {
  // Appends to what `output` already holds, whereas `quote` starts from nothing.
  Interpolation{output, Span::CallSite, bindings, shared}.emit(source.pieces);
}

}  // namespace rust_syntax
