/*
 * Parses the item under a derive by recursive descent, with one function for each grammar rule and
 * a single cursor passed from rule to rule. The item's keyword selects the rule for its body, and
 * that rule also fills in the where clause, since its place depends on the kind of item. Named
 * fields of structs and unions are collected. Other parts run through the same parsers only so
 * that bad syntax throws, and their results are dropped.
 */
#include "rust_syntax/src/derive_input.h"

namespace rust_syntax {
namespace {

/// Tells `pub(crate)` from the public tuple field `pub (crate::A, B)`.
bool is_restriction(Cursor contents) {
  if (contents.peek("in")) return true;
  // `contents` is a copy, so these words are still unread for the caller. In `pub (crate::A, B)`,
  // `crate` is eaten but `::` remains, so this is a field's type and not a restriction.
  return (contents.eat("crate") || contents.eat("self") || contents.eat("super")) &&
         contents.at_end();
}

void skip_visibility(Cursor& cursor) {
  if (!cursor.eat("pub")) return;
  // Entered on a copy of the cursor, because the parentheses may belong to a tuple field. The real
  // cursor passes them only in the final `skip`, once they have proved to be a restriction.
  std::optional<Cursor> contents = Cursor(cursor).enter(Delimiter::Parenthesis);
  if (!contents || !is_restriction(*contents)) return;
  contents->eat("in");
  Path::parse(*contents);
  contents->expect_end();
  cursor.skip();
}

Field parse_named_field(Cursor& cursor) {
  std::vector<Attribute> attributes = parse_attributes(cursor);
  skip_visibility(cursor);
  Ident ident = parse_name(cursor);
  cursor.expect(":");
  return {std::move(attributes), std::move(ident), Type::parse(cursor)};
}

Cursor enter_braces(Cursor& cursor) {
  const std::optional<Cursor> contents = cursor.enter(Delimiter::Brace);
  if (!contents) cursor.fail("expected `{`");
  return *contents;
}

std::vector<Field> parse_named_fields(Cursor& cursor) {
  Cursor contents = enter_braces(cursor);
  std::vector<Field> fields;
  // Without terminators the list must run to the closing brace, so anything left after a field has
  // to be a comma.
  parse_comma_list(contents, [&](Cursor& field) { fields.push_back(parse_named_field(field)); });
  return fields;
}

void skip_unnamed_field(Cursor& cursor) {
  parse_attributes(cursor);
  skip_visibility(cursor);
  Type::parse(cursor);
}

bool eat_unnamed_fields(Cursor& cursor) {
  std::optional<Cursor> contents = cursor.enter(Delimiter::Parenthesis);
  if (contents) parse_comma_list(*contents, skip_unnamed_field);
  // True for `()` as well: the parentheses count, not the fields in them.
  return contents.has_value();
}

void skip_variant(Cursor& cursor) {
  parse_attributes(cursor);
  skip_visibility(cursor);
  parse_name(cursor);
  // A unit variant has neither group. The `peek` is needed because `parse_named_fields` throws
  // where there is no brace.
  if (!eat_unnamed_fields(cursor) && cursor.peek(Delimiter::Brace)) parse_named_fields(cursor);
  if (cursor.eat("=")) skip_expression(cursor);
}

// Each body comes with the where clause, which a tuple struct has after its fields.

Data parse_struct_body(Cursor& cursor, WhereClause& where_clause) {
  // In `struct P<T>(T) where T: Copy;` the fields precede the clause, while braces follow it. So
  // parentheses are tried first, then the clause, then `;` or braces.
  const bool tuple = eat_unnamed_fields(cursor);
  where_clause = WhereClause::parse(cursor);
  if (cursor.eat(";")) return {tuple ? Data::Shape::TupleStruct : Data::Shape::UnitStruct, {}};
  if (tuple) cursor.fail("expected `;`");
  return {Data::Shape::NamedStruct, parse_named_fields(cursor)};
}

Data parse_enum_body(Cursor& cursor, WhereClause& where_clause) {
  where_clause = WhereClause::parse(cursor);
  Cursor variants = enter_braces(cursor);
  parse_comma_list(variants, skip_variant);
  return {Data::Shape::Enum, {}};
}

Data parse_union_body(Cursor& cursor, WhereClause& where_clause) {
  where_clause = WhereClause::parse(cursor);
  return {Data::Shape::Union, parse_named_fields(cursor)};
}

/// Consumes the item's keyword and gives the rule for its body.
auto parse_item_keyword(Cursor& cursor) {
  // The three rules share one signature, which lets `auto` deduce a single function pointer type.
  if (cursor.eat("struct")) return parse_struct_body;
  if (cursor.eat("enum")) return parse_enum_body;
  if (cursor.eat("union")) return parse_union_body;
  cursor.fail("expected `struct`, `enum` or `union`");
}

}  // namespace

DeriveInput DeriveInput::parse(const TokenStream& tokens) {
  Cursor cursor(tokens);
  parse_attributes(cursor);
  skip_visibility(cursor);
  const auto parse_body = parse_item_keyword(cursor);

  DeriveInput input;
  input.ident = parse_name(cursor);
  input.generics = Generics::parse(cursor);
  // `Generics::parse` leaves the where clause empty, and the body rule writes it through this
  // reference.
  input.data = parse_body(cursor, input.generics.where_clause);
  cursor.expect_end();
  return input;
}

}  // namespace rust_syntax
