/*
 * Reads paths segment by segment and writes them back with new separators. The generic arguments
 * of a segment are kept as a token slice rather than parsed into a structure.
 */
#include "rust_syntax/src/path.h"

#include "rust_syntax/src/quote.h"
#include "rust_syntax/src/type.h"

namespace rust_syntax {

PathSegment PathSegment::parse(Cursor& cursor) {
  if (!peek_path_segment(cursor)) cursor.fail("expected identifier");
  Ident ident = take_ident(cursor);
  const Cursor start = cursor;
  eat_generic_arguments(cursor);
  return {std::move(ident), cursor.since(start)};
}

Path Path::parse(Cursor& cursor) {
  Path path;
  path.leading_colons = cursor.eat("::");
  // A segment must follow each `::`, so `a::` throws.
  do {
    path.segments.push_back(PathSegment::parse(cursor));
  } while (cursor.eat("::"));
  return path;
}

bool Path::is_ident(std::string_view text) const {
  return !leading_colons && segments.size() == 1 && segments[0].arguments.empty() &&
         segments[0].ident.text() == text;
}

Code Path::to_code() const {
  Code code;
  for (const PathSegment& segment : segments) {
    // The first segment gets a separator only for a leading `::`. Later ones find `code` no longer
    // empty.
    if (leading_colons || !code.empty()) code.append(quote("::"_rust));
    code.append(segment.ident.tokens);
    code.append(segment.arguments);
  }
  return code;
}

}  // namespace rust_syntax
