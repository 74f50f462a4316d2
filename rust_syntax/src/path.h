#pragma once

#include <string_view>
#include <vector>

#include "rust_syntax/src/code.h"
#include "rust_syntax/src/cursor.h"
#include "rust_syntax/src/ident.h"
#include "rust_syntax/src/tokens.h"

namespace rust_syntax {

/// `name` or `name<arguments>`.
struct PathSegment {
  Ident ident;
  TokenStream arguments;  ///< With their angle brackets; empty if there are none.

  static PathSegment parse(Cursor& cursor);
};

/// `a::b<T>::c`, with at least one segment.
struct Path {
  bool leading_colons = false;
  std::vector<PathSegment> segments;

  static Path parse(Cursor& cursor);

  /// Whether the path is this one identifier and nothing else.
  bool is_ident(std::string_view text) const;

  /// The separators are at the call site.
  Code to_code() const;
};

}  // namespace rust_syntax
