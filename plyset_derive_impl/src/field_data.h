#pragma once

#include <cstdint>
#include <optional>

#include "plyset_derive_impl/src/errors.h"
#include "plyset_derive_impl/src/prelude.h"

namespace plyset_derive_impl {

/// The value of an `align(N)` or `size(N)`, and where it was written.
struct Override {
  std::uint32_t value;
  Span span;
};

/// A field and what its attributes say about its layout.
///
/// The methods that take the runtime prefix give constant expressions for the generated code.
struct FieldData {
  const Field& field;
  std::optional<Override> size_override;
  std::optional<Override> alignment_override;

  const Ident& ident() const { return field.ident; }
  const Type& ty() const { return field.ty; }

  Code size(const Code& prefix) const;
  Code min_size(const Code& prefix) const;
  Code alignment(const Code& prefix) const;

  /// The bytes by which the size override exceeds the type's size; nothing without an override.
  std::optional<Code> extra_padding(const Code& prefix) const;
};

/// Turns the fields of one struct into records, in declaration order.
struct AttributePass {
  std::size_t last_index;
  Errors& errors;
  bool runtime_sized = false;  ///< Set by `size(runtime)` on the last field.

  /// Always gives a record, which borrows the field; mistakes go to `errors`.
  FieldData apply_shader_attributes(std::size_t i, const Field& field);
};

}  // namespace plyset_derive_impl
