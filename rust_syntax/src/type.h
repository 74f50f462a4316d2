#pragma once

#include <string>

#include "rust_syntax/src/cursor.h"
#include "rust_syntax/src/tokens.h"

namespace rust_syntax {

/// A type as written. Its grammar is checked, but no tree is built: it is only ever passed on.
struct Type {
  TokenStream tokens;
  /// For a path type, qualified or not, the identifier of its last segment; otherwise empty.
  std::string last_segment;

  static Type parse(Cursor& cursor);

  Span span() const { return span_range(tokens).start; }
};

// The pieces of the type grammar that paths and items share. Each checks what it consumes.

/// Whether the next token is a name, or a keyword that a path may hold, such as `Self`.
bool peek_path_segment(const Cursor& cursor);

/// Consumes `<...>` or `::<...>`.
bool eat_generic_arguments(Cursor& cursor);

/// Consumes a lifetime, a type or a constant.
void skip_generic_argument(Cursor& cursor);

/// Consumes `Trait + 'a + ?Sized`. The list may be empty or end in `+`.
void skip_bounds(Cursor& cursor);

/// Consumes `for<'a, 'b>`.
bool eat_binder(Cursor& cursor);

/// Consumes an expression up to the next comma of the enclosing list. It stays unchecked, but for
/// the types in it, whose commas are their own.
void skip_expression(Cursor& cursor);

}  // namespace rust_syntax
