/*
 * Walks the Rust type grammar with a cursor and fails at the first token that does not fit.
 * `Type::parse` keeps the tokens that were passed over, while the last segment travels up through
 * the return values. Where one token cannot decide between two forms, a copy of the cursor looks
 * ahead and replaces the original only once the form is certain. `skip_expression` leaves
 * operators and operands unchecked and uses the type functions for the parts whose commas would
 * otherwise look like the end.
 */
#include "rust_syntax/src/type.h"

#include "rust_syntax/src/attribute.h"
#include "rust_syntax/src/ident.h"
#include "rust_syntax/src/literal.h"

namespace rust_syntax {
namespace {

/// What `Type::last_segment` holds.
using LastSegment = std::string_view;

LastSegment skip_type(Cursor& cursor);
LastSegment skip_type_without_plus(Cursor& cursor);

void skip_return_type(Cursor& cursor) {
  if (cursor.eat("->")) skip_type_without_plus(cursor);
}

/// The `(A, B) -> C` of `Fn(A, B) -> C`.
void skip_parenthesized_arguments(Cursor& cursor) {
  // In `A::B` no parenthesis follows the `::`, so the cursor must stay in front of it for the loop
  // in `skip_path` to find the next segment.
  Cursor ahead = cursor;
  ahead.eat("::");
  if (std::optional<Cursor> inputs = ahead.enter(Delimiter::Parenthesis)) {
    parse_comma_list(*inputs, skip_type);
    cursor = ahead;
    skip_return_type(cursor);
  }
}

LastSegment skip_path(Cursor& cursor) {
  cursor.eat("::");
  LastSegment last;
  do {
    if (!peek_path_segment(cursor)) cursor.fail("expected identifier");
    last = cursor.text();
    cursor.skip();
    if (!eat_generic_arguments(cursor)) skip_parenthesized_arguments(cursor);
  } while (cursor.eat("::"));
  return last;
}

/// The `<T as Trait>` of `<T as Trait>::Name`.
void skip_qualified_self(Cursor& cursor) {
  cursor.expect("<");
  skip_type(cursor);
  if (cursor.eat("as")) skip_path(cursor);
  cursor.expect(">");
  // The `::` is left for `skip_path`, which treats a leading one as optional and so would let `<A
  // as B> C` through without this check.
  if (!cursor.peek("::")) cursor.fail("expected `::`");
}

bool peek_bound(const Cursor& cursor) {
  return cursor.peek("'") || cursor.peek("?") || cursor.peek("for") || cursor.peek("use") ||
         cursor.peek("::") || cursor.peek(Delimiter::Parenthesis) || peek_path_segment(cursor);
}

void skip_bound(Cursor& cursor) {
  const NestingGuard guard(cursor);
  if (eat_lifetime(cursor)) return;
  if (std::optional<Cursor> contents = cursor.enter(Delimiter::Parenthesis)) {
    skip_bound(*contents);
    // Parentheses hold exactly one bound, so `(A + B)` fails here at the `+`.
    contents->expect_end();
  } else if (cursor.eat("use")) {
    eat_generic_arguments(cursor);
  } else {
    cursor.eat("?");
    eat_binder(cursor);
    skip_path(cursor);
  }
}

/// Consumes `dyn` or `impl` if bounds follow. Otherwise `dyn` is a name, as in edition 2015.
bool eat_bounds_keyword(Cursor& cursor) {
  Cursor ahead = cursor;
  // `<` does not begin a bound, so `dyn<T>` is left to be read as a path whose last segment is
  // `dyn`.
  if (!(ahead.eat("dyn") || ahead.eat("impl")) || !peek_bound(ahead)) return false;
  cursor = ahead;
  return true;
}

void skip_function_parameter(Cursor& cursor) {
  parse_attributes(cursor);
  if (cursor.peek(TokenKind::Ident)) {
    Cursor after_name = cursor;
    after_name.skip();
    // In `b::B` the first colon belongs to the path, so `b` starts the type; in `x: A` the name
    // and its colon are passed over.
    if (!after_name.peek("::") && after_name.eat(":")) cursor = after_name;
  }
  if (!cursor.eat("...")) skip_type(cursor);
}

bool eat_function_pointer(Cursor& cursor) {
  // Once one of these keywords is seen there is no way back: anything but a complete function
  // pointer is an error.
  if (!cursor.peek("fn") && !cursor.peek("unsafe") && !cursor.peek("extern")) return false;
  cursor.eat("unsafe");
  if (cursor.eat("extern")) eat_literal(cursor);
  cursor.expect("fn");
  std::optional<Cursor> parameters = cursor.enter(Delimiter::Parenthesis);
  if (!parameters) cursor.fail("expected `(`");
  parse_comma_list(*parameters, skip_function_parameter);
  skip_return_type(cursor);
  return true;
}

/// The inside of `[T]` or `[T; length]`.
void skip_array_contents(Cursor& cursor) {
  skip_type(cursor);
  if (cursor.at_end()) return;
  cursor.expect(";");
  if (cursor.at_end()) cursor.fail("expected an expression");
}

/// A path, or the invocation of a macro by that path.
LastSegment skip_path_type(Cursor& cursor) {
  if (cursor.peek("<")) {
    skip_qualified_self(cursor);
  } else if (!cursor.peek("::") && !peek_path_segment(cursor)) {
    // Without this test `skip_path` would fail at the same token, but with its message about an
    // identifier.
    cursor.fail("expected a type");
  }
  const LastSegment last = skip_path(cursor);
  // The `!` of `!=` belongs to a comparison after the type, as in `x as T != y`, and does not
  // invoke a macro.
  if (cursor.peek("!=") || !cursor.eat("!")) return last;
  if (!cursor.enter_any()) cursor.fail("expected the arguments of the macro");
  return {};
}

// Leaves a following `+` to the caller. That lets `skip_type` decide whether bounds follow, and
// keeps the `+ 1` of `x as T + 1` in the expression.
LastSegment skip_type_without_plus(Cursor& cursor) {
  // Each cycle of recursion in the type grammar passes through here or through `skip_bound`, so a
  // new recursive path needs a guard too unless it goes through one of them.
  const NestingGuard guard(cursor);
  if (std::optional<Cursor> elements = cursor.enter(Delimiter::Parenthesis)) {
    parse_comma_list(*elements, skip_type);
  } else if (std::optional<Cursor> contents = cursor.enter(Delimiter::Bracket)) {
    skip_array_contents(*contents);
  } else if (cursor.eat("&")) {
    eat_lifetime(cursor);
    cursor.eat("mut");
    skip_type_without_plus(cursor);
  } else if (cursor.eat("*")) {
    if (!cursor.eat("const") && !cursor.eat("mut")) cursor.fail("expected `const` or `mut`");
    skip_type_without_plus(cursor);
  } else if (eat_binder(cursor)) {
    if (!eat_function_pointer(cursor)) skip_path(cursor);
  } else if (eat_bounds_keyword(cursor)) {
    skip_bounds(cursor);
  } else if (!cursor.eat("!") && !cursor.eat("_") && !eat_function_pointer(cursor)) {
    return skip_path_type(cursor);
  }
  return {};
}

/// Also takes `Trait + 'a` and `'a + Trait`, the trait objects of the editions before `dyn`.
LastSegment skip_type(Cursor& cursor) {
  Cursor ahead = cursor;
  if (eat_lifetime(ahead) && ahead.peek("+")) {
    cursor = ahead;
  } else if (const LastSegment last = skip_type_without_plus(cursor); !cursor.peek("+")) {
    return last;
  }
  cursor.expect("+");
  skip_bounds(cursor);
  return {};
}

/// An argument, or a constraint such as `Item = T` or `Item: Bound`.
void skip_argument_or_constraint(Cursor& cursor) {
  // The left side of a constraint is read as an argument first, which also covers names with
  // arguments of their own, such as `Item<'a> = u8`.
  skip_generic_argument(cursor);
  if (cursor.eat("=")) {
    skip_generic_argument(cursor);
  } else if (cursor.eat(":")) {
    skip_bounds(cursor);
  }
}

void skip_bound_lifetime(Cursor& cursor) {
  parse_attributes(cursor);
  if (!eat_lifetime(cursor)) cursor.fail("expected a lifetime");
}

}  // namespace

Type Type::parse(Cursor& cursor) {
  const Cursor start = cursor;
  const LastSegment last = skip_type(cursor);
  return {cursor.since(start), std::string(last)};
}

bool peek_path_segment(const Cursor& cursor) {
  return peek_name(cursor) || cursor.peek("Self") || cursor.peek("self") || cursor.peek("super") ||
         cursor.peek("crate");
}

bool eat_generic_arguments(Cursor& cursor) {
  Cursor ahead = cursor;
  ahead.eat("::");
  // After the type in `a as u8 <= b` the `<` is part of a comparison and must not open an argument
  // list.
  if (ahead.peek("<=") || !ahead.eat("<")) return false;
  cursor = ahead;
  parse_comma_list(cursor, skip_argument_or_constraint, ">");
  cursor.expect(">");
  return true;
}

void skip_generic_argument(Cursor& cursor) {
  Cursor ahead = cursor;
  // A lifetime with a `+` after it starts a trait object, as in `'a + Trait`, and is left to
  // `skip_type`.
  if (eat_lifetime(ahead) && !ahead.peek("+")) {
    cursor = ahead;
  } else if (!cursor.enter(Delimiter::Brace) && !eat_literal(cursor)) {
    skip_type(cursor);
  }
}

void skip_bounds(Cursor& cursor) {
  while (peek_bound(cursor)) {
    skip_bound(cursor);
    if (!cursor.eat("+")) return;
  }
}

bool eat_binder(Cursor& cursor) {
  if (!cursor.eat("for")) return false;
  cursor.expect("<");
  parse_comma_list(cursor, skip_bound_lifetime, ">");
  cursor.expect(">");
  return true;
}

void skip_expression(Cursor& cursor) {
  if (cursor.at_end() || cursor.peek(",")) cursor.fail("expected an expression");
  // After an operand `<` compares or shifts; anywhere else it begins a qualified path.
  bool after_operand = false;
  while (!cursor.at_end() && !cursor.peek(",")) {
    // The commas of `f::<X, Y>` are consumed here along with the argument list, so the loop does
    // not stop at them.
    if (cursor.eat_fragment() || (cursor.peek("::") && eat_generic_arguments(cursor))) {
      after_operand = true;
    } else if (cursor.eat("as")) {
      skip_type_without_plus(cursor);
      after_operand = true;
    } else if (!after_operand && cursor.peek("<")) {
      skip_qualified_self(cursor);
    } else if (cursor.eat("<<") || cursor.eat("if") || cursor.eat("let") || cursor.eat("match")) {
      after_operand = false;
    } else {
      after_operand = !cursor.peek(TokenKind::Punct);
      cursor.skip();
    }
  }
}

}  // namespace rust_syntax
