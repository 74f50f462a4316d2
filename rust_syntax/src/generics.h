#pragma once

#include <vector>

#include "rust_syntax/src/code.h"
#include "rust_syntax/src/cursor.h"
#include "rust_syntax/src/ident.h"
#include "rust_syntax/src/tokens.h"

namespace rust_syntax {

struct GenericParam {
  enum class Kind { Lifetime, Type, Const };

  Kind kind = Kind::Type;
  Ident ident;              ///< For a lifetime, without its `'`.
  TokenStream declaration;  ///< With attributes and bounds, but without the default.
  TokenStream argument;     ///< As passed to the type that declares it: `'a`, `T` or `N`.
  TokenStream comma;        ///< The one that follows it, if any.
};

struct WhereClause {
  TokenStream keyword;
  TokenStream predicates;  ///< As written; possibly none.
  bool ends_in_comma = false;

  /// Gives an empty clause if the cursor is not at `where`.
  static WhereClause parse(Cursor& cursor);

  /// The whole clause, or nothing if it has no predicates.
  Code to_code() const;

  /// The predicates, ending in a comma so that more may follow; or nothing if there are none.
  Code leading_predicates() const;
};

struct Generics {
  TokenStream open_angle;
  std::vector<GenericParam> params;
  TokenStream close_angle;
  WhereClause where_clause;

  /// Reads the parameter list, if there is one. The where clause comes later in an item.
  static Generics parse(Cursor& cursor);

  /// What follows `impl`: `<'a, T: Copy, const N: usize>`. Empty without parameters.
  Code impl_generics() const;

  /// What follows the type's name: `<'a, T, N>`. Empty without parameters.
  Code ty_generics() const;

  /// A copy with only some of the parameters, and new commas between them.
  Generics filtered(bool (*keep)(const GenericParam&)) const;
};

}  // namespace rust_syntax
