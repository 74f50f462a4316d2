#pragma once

#include <string_view>

#include "rust_syntax/src/cursor.h"
#include "rust_syntax/src/tokens.h"

namespace rust_syntax {

struct Ident {
  TokenStream tokens;  ///< Exactly one.

  /// As written: a raw identifier keeps its `r#`.
  std::string_view text() const { return tokens.text(tokens[0]); }
  Span span() const { return tokens[0].span; }
};

/// The name that the compiler sees in an identifier's text, which is the same with or without `r#`.
std::string_view unraw(std::string_view text);

/// Whether the next token is an identifier that is neither a keyword nor a reserved word.
bool peek_ident(const Cursor& cursor);

/// Whether the next token can name something in some edition: `async` can, in 2015.
bool peek_name(const Cursor& cursor);

/// Consumes the next token, which must be an identifier or a keyword.
Ident take_ident(Cursor& cursor);

/// Consumes what `peek_name` accepts, or fails.
Ident parse_name(Cursor& cursor);

/// Consumes a lifetime such as `'a`.
bool eat_lifetime(Cursor& cursor);

}  // namespace rust_syntax
