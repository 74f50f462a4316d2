/*
 * Turns the tokens inside a `shader` attribute into a list of typed `align` and `size` items. The
 * list parser hands each comma-separated item to `ShaderAttr::parse`, which picks the form by name
 * and leaves the parentheses to `parse_item` and the value to that form's own `parse`. Failures
 * travel as `SyntaxError`, except for leftover tokens, which are recorded on the item and reported
 * once the whole list has parsed.
 */
#include "plyset_derive_impl/src/attributes.h"

namespace plyset_derive_impl {
namespace {

bool read_runtime(Cursor& cursor) {
  try {
    return Path::parse(cursor).is_ident("runtime");
  } catch (const SyntaxError&) {
    // The error is dropped because the caller throws its own, which names both accepted forms.
    return false;
  }
}

/// Reads `name(value)`, with the cursor at a name already known to be right.
template <class Value>
ShaderAttr parse_item(Cursor& cursor) {
  const Ident name = take_ident(cursor);
  std::optional<Cursor> contents = cursor.enter(Delimiter::Parenthesis);
  if (!contents) {
    throw SyntaxError(name.span(), "expected attribute arguments in parentheses: `" +
                                       std::string(name.text()) + "(...)`");
  }
  // Taken before the value is parsed, since parsing moves `contents` on.
  const Span value_span = contents->span();
  ShaderAttr item{Value::parse(*contents), value_span, std::nullopt};
  if (!contents->at_end()) item.leftover = span_range(contents->take()).start;
  return item;
}

}  // namespace

AlignmentAttr AlignmentAttr::parse(Cursor& cursor) {
  // A missing literal becomes 0 and fails like a written 0. For the rest, 16 & 15 is 0 and passes,
  // while 12 & 11 is 8 and fails.
  const std::uint32_t value = read_u32(cursor).value_or(0);
  if (value == 0 || (value & (value - 1)) != 0) cursor.fail("expected a power of 2 u32 literal");
  return {value};
}

std::optional<StaticSizeAttr> StaticSizeAttr::parse(Cursor& cursor) {
  const std::optional<std::uint32_t> value = read_u32(cursor);
  if (!value) return std::nullopt;
  return StaticSizeAttr{*value};
}

SizeAttr SizeAttr::parse(Cursor& cursor) {
  // Kept because the attempt at `runtime` may consume tokens before it fails.
  const Span start = cursor.span();
  if (const std::optional<Static> size = StaticSizeAttr::parse(cursor)) return {*size};
  if (read_runtime(cursor)) return {Runtime{}};
  throw SyntaxError(start, "expected u32 literal or `runtime` identifier");
}

ShaderAttr ShaderAttr::parse(Cursor& cursor) {
  if (!peek_ident(cursor)) cursor.fail("expected `align` or `size`");
  if (cursor.peek("align")) return parse_item<Align>(cursor);
  if (cursor.peek("size")) return parse_item<Size>(cursor);
  cursor.fail("unknown shader attribute, expected `align` or `size`");
}

ShaderAttrList ShaderAttrList::parse(Cursor cursor) {
  ShaderAttrList list;
  parse_comma_list(cursor, [&](Cursor& item) { list.items.push_back(ShaderAttr::parse(item)); });
  // Leftovers come last: any other mistake in the attribute goes before them.
  for (const ShaderAttr& item : list.items) {
    if (item.leftover) throw SyntaxError(*item.leftover, "unexpected token, expected `)`");
  }
  return list;
}

}  // namespace plyset_derive_impl
