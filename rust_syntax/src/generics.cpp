/*
 * Reads generic parameters and where clauses, and writes them back in the forms that an impl
 * needs. Instead of building a tree of bounds, the parsers copy the cursor before a part, skip
 * through the part to check it, and keep the tokens in between with `since`. The code writers then
 * join these slices with the stored angle brackets and commas.
 */
#include "rust_syntax/src/generics.h"

#include "rust_syntax/src/attribute.h"
#include "rust_syntax/src/quote.h"
#include "rust_syntax/src/type.h"

namespace rust_syntax {
namespace {

// Slices one parameter at several points. `const N: usize = 3,` gives the argument `N`, the
// declaration `const N: usize` and the comma. The order of the steps decides what each slice
// holds.
GenericParam parse_generic_param(Cursor& cursor) {
  using Kind = GenericParam::Kind;
  GenericParam param;
  const Cursor declaration = cursor;
  parse_attributes(cursor);
  if (cursor.eat("const")) param.kind = Kind::Const;

  const Cursor argument = cursor;
  if (param.kind != Kind::Const && cursor.eat("'")) param.kind = Kind::Lifetime;
  // The word after `'` may be a keyword, which `parse_name` would refuse.
  param.ident = param.kind == Kind::Lifetime ? take_ident(cursor) : parse_name(cursor);
  param.argument = cursor.since(argument);

  if (param.kind == Kind::Const) {
    cursor.expect(":");
    Type::parse(cursor);
  } else if (cursor.eat(":")) {
    skip_bounds(cursor);
  }
  // Cut before the default is read, which keeps `= 3` out of the declaration.
  param.declaration = cursor.since(declaration);

  if (param.kind != Kind::Lifetime && cursor.eat("=")) skip_generic_argument(cursor);
  // Taken through a temporary copy, since `parse_comma_list` still has to find the comma itself.
  if (cursor.peek(",")) param.comma = Cursor(cursor).take();
  return param;
}

void skip_predicate(Cursor& cursor) {
  if (!eat_lifetime(cursor)) {
    eat_binder(cursor);
    Type::parse(cursor);
  }
  cursor.expect(":");
  skip_bounds(cursor);
}

// `form` picks the slice to write: for `<T: Copy, const N: usize>`, `argument` gives `<T, N>`. A
// written but empty `<>` gives nothing.
Code angle_bracketed(const Generics& generics, TokenStream GenericParam::*form) {
  if (generics.params.empty()) return {};
  Code code(generics.open_angle);
  for (const GenericParam& param : generics.params) {
    code.append(param.*form);
    code.append(param.comma);
  }
  code.append(generics.close_angle);
  return code;
}

}  // namespace

WhereClause WhereClause::parse(Cursor& cursor) {
  WhereClause clause;
  if (!cursor.peek("where")) return clause;
  clause.keyword = cursor.take();
  const Cursor start = cursor;
  const auto parse_predicate = [&](Cursor& predicate) {
    skip_predicate(predicate);
    // Overwritten after each predicate, so the last one decides: `T: A, U: B,` ends with true. The
    // comma is still unread here.
    clause.ends_in_comma = predicate.peek(",");
  };
  // The clause stops before the body's brace, or before the `;` of a tuple or unit struct.
  parse_comma_list(cursor, parse_predicate, Delimiter::Brace, ";");
  clause.predicates = cursor.since(start);
  return clause;
}

Code WhereClause::to_code() const {
  if (predicates.empty()) return {};
  return quote("#keyword #predicates"_rust, {{"keyword", keyword}, {"predicates", predicates}});
}

Code WhereClause::leading_predicates() const {
  if (predicates.empty() || ends_in_comma) return Code(predicates);
  return quote("#predicates,"_rust, {{"predicates", predicates}});
}

Generics Generics::parse(Cursor& cursor) {
  Generics generics;
  if (!cursor.peek("<")) return generics;
  generics.open_angle = cursor.take();
  parse_comma_list(
      cursor, [&](Cursor& param) { generics.params.push_back(parse_generic_param(param)); }, ">");
  // The list also stops at the end of the input, so the bracket is not certain to be there.
  if (!cursor.peek(">")) cursor.fail("expected `>`");
  generics.close_angle = cursor.take();
  return generics;
}

Code Generics::impl_generics() const {
  return angle_bracketed(*this, &GenericParam::declaration);
}

Code Generics::ty_generics() const {
  return angle_bracketed(*this, &GenericParam::argument);
}

Generics Generics::filtered(bool (*keep)(const GenericParam&)) const {
  Generics copy{open_angle, {}, close_angle, where_clause};
  for (const GenericParam& param : params) {
    if (!keep(param)) continue;
    // A parameter gets its comma only when another kept one follows. Keeping `T` and `N` of `<'a,
    // T, N>` gives `T,` and then `N` without a comma.
    if (!copy.params.empty()) copy.params.back().comma.push({.kind = TokenKind::Punct}, ",");
    copy.params.push_back(param);
    copy.params.back().comma = {};
  }
  return copy;
}

}  // namespace rust_syntax
