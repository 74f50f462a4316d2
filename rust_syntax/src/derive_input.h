#pragma once

#include <vector>

#include "rust_syntax/src/attribute.h"
#include "rust_syntax/src/cursor.h"
#include "rust_syntax/src/generics.h"
#include "rust_syntax/src/ident.h"
#include "rust_syntax/src/type.h"

namespace rust_syntax {

/// A named field.
struct Field {
  std::vector<Attribute> attributes;
  Ident ident;
  Type ty;
};

/// The body of an item.
struct Data {
  enum class Shape { NamedStruct, TupleStruct, UnitStruct, Enum, Union };

  Shape shape = Shape::UnitStruct;
  std::vector<Field> named_fields;  ///< Of a `NamedStruct` or a `Union`.
};

/// The item that carries a derive. All of it is checked, but its own attributes, visibilities,
/// unnamed fields and variants are not kept.
struct DeriveInput {
  Ident ident;
  Generics generics;
  Data data;

  /// Throws a `SyntaxError` unless the tokens are exactly one struct, enum or union.
  static DeriveInput parse(const TokenStream& tokens);
};

}  // namespace rust_syntax
