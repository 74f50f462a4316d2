#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rust_syntax/src/code.h"
#include "rust_syntax/src/function_ref.h"
#include "rust_syntax/src/tokens.h"

namespace rust_syntax {

/// Rust source with holes, written as `"..."_rust`:
///
///   #name         the value bound to `name`
///   #( ... )*     the contents once for each element of the lists bound to the holes in them
///   #( ... ),*    the same, with commas in between
///
/// Any other `#`, as in `#[inline]`, stands for itself. A mistake in a template, or a hole without
/// a value, throws `std::logic_error`.
struct Template {
  /// Some of the template's own tokens, and then a hole, a repetition or the end.
  struct Piece {
    Code tokens;
    std::string hole;
    std::vector<Piece> repeated;
    Code separator;
  };

  explicit Template(std::string_view source);
  ~Template();

  std::vector<Piece> pieces;
};

/// The values of a hole in a repetition. `element(i)` is called as each is written, so that a long
/// list is never held in memory beside the output.
template <class Element>
struct List {
  std::size_t size;
  Element element;
};

/// The value of a hole: one of `code`, `syntax` and `list`, which it only borrows.
struct Binding {
  Binding(std::string_view hole, const Code& value) : name(hole), code(&value) {}
  Binding(std::string_view hole, const TokenStream& value) : name(hole), syntax(&value) {}

  /// Any piece of syntax that keeps its tokens.
  template <class Syntax>
  Binding(std::string_view hole, const Syntax& value) : Binding(hole, value.tokens) {}

  template <class Element>
  Binding(std::string_view hole, const List<Element>& values)
      : name(hole), list({values.size, values.element}) {}

  std::string_view name;
  const Code* code = nullptr;
  const TokenStream* syntax = nullptr;
  std::optional<List<FunctionRef<Code(std::size_t)>>> list;
};

using Bindings = std::initializer_list<Binding>;

/// Fills in a template. Its own tokens get `span`; those that fill its holes keep their spans.
Code quote_spanned(Span span, const Template& source, Bindings bindings = {});

/// The same at the call site.
Code quote(const Template& source, Bindings bindings = {});

/// The same, added to `output`. A wrapper can pass the values that its templates share in `shared`.
void quote_into(Code& output, const Template& source, Bindings bindings, Bindings shared = {});

/// A string literal as a template argument.
template <std::size_t Size>
struct TemplateSource {
  constexpr TemplateSource(const char (&source)[Size]) {
    for (std::size_t i = 0; i < Size; ++i) text[i] = source[i];
  }

  char text[Size];
};

/// Each template is lexed once, at its first use.
template <TemplateSource Source>
const Template& operator""_rust() {
  static const Template lexed(Source.text);
  return lexed;
}

}  // namespace rust_syntax
