/*
 * Splits outer attributes into a path and the tokens after it. `parse_attributes` opens the
 * brackets after each `#` and hands over their contents, whose form is checked while the tail is
 * kept as tokens. `Attribute::arguments` opens that tail later, when a caller wants it.
 */
#include "rust_syntax/src/attribute.h"

#include "rust_syntax/src/syntax_error.h"

namespace rust_syntax {
namespace {

/// Unlike other paths it has no generic arguments, and may be a keyword: `#[unsafe(no_mangle)]`.
Path parse_attribute_path(Cursor& cursor) {
  Path path;
  path.leading_colons = cursor.eat("::");
  do {
    path.segments.push_back({take_ident(cursor), {}});
  } while (cursor.eat("::"));
  return path;
}

Attribute parse_attribute_contents(Cursor& cursor) {
  Path path = parse_attribute_path(cursor);
  // Marks where the tail starts, so that `since` can cut it out after the checks.
  const Cursor tail = cursor;
  if (cursor.eat("=")) {
    while (!cursor.at_end()) cursor.skip();
  } else {
    // Without a group this enters nothing, as in `#[path]`; tokens after a group, as in `#[a(b)
    // c]`, fail below.
    cursor.enter_any();
  }
  cursor.expect_end();
  return {std::move(path), cursor.since(tail)};
}

}  // namespace

Cursor Attribute::arguments() const {
  Cursor cursor(tail);
  if (const std::optional<Cursor> contents = cursor.enter_any()) return *contents;

  std::string usage;
  for (const PathSegment& segment : path.segments) {
    usage.append(usage.empty() ? "#[" : "::").append(segment.ident.text());
  }
  usage += "(...)]";
  if (cursor.peek("=")) cursor.fail("expected parentheses: " + usage);
  // The bare form has an empty tail, so the error covers the path instead.
  throw SyntaxError({path.segments.front().ident.span(), path.segments.back().ident.span()},
                    "expected attribute arguments in parentheses: " + usage);
}

std::vector<Attribute> parse_attributes(Cursor& cursor) {
  std::vector<Attribute> attributes;
  while (cursor.eat("#")) {
    std::optional<Cursor> contents = cursor.enter(Delimiter::Bracket);
    if (!contents) cursor.fail("expected `[`");
    attributes.push_back(parse_attribute_contents(*contents));
  }
  return attributes;
}

}  // namespace rust_syntax
