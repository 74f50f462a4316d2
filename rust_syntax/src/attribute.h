#pragma once

#include <vector>

#include "rust_syntax/src/cursor.h"
#include "rust_syntax/src/path.h"
#include "rust_syntax/src/tokens.h"

namespace rust_syntax {

/// An outer attribute: `#[path]`, `#[path(...)]` or `#[path = ...]`. A doc comment is the last.
struct Attribute {
  Path path;
  TokenStream tail;  ///< What follows the path.

  /// A cursor over the contents of the argument group, whatever its delimiter. Throws a
  /// `SyntaxError` if the attribute has one of the other two forms.
  Cursor arguments() const;
};

/// Consumes all the outer attributes at the cursor.
std::vector<Attribute> parse_attributes(Cursor& cursor);

}  // namespace rust_syntax
