#pragma once

#include <vector>

#include "plyset_derive_impl/src/field_data.h"
#include "plyset_derive_impl/src/prelude.h"

namespace plyset_derive_impl {

/// A struct that has passed every rule, with what the item builders share. Generating from it
/// cannot fail.
struct Model {
  const DeriveInput& input;
  TokenStream prefix;             ///< The path of the runtime's `private` module.
  std::vector<FieldData> fields;  ///< At least one.
  bool runtime_sized;

  TokenStream field_count = usize_literal(fields.size());
  TokenStream impl_generics = input.generics.impl_generics();
  TokenStream ty_generics = input.generics.ty_generics();
  TokenStream predicates = input.generics.where_clause.leading_predicates();

  bool is_last(std::size_t i) const { return i + 1 == fields.size(); }

  /// Like `rust_syntax::quote`, with the holes that the templates share already bound.
  TokenStream quote(const Template& source, Bindings bindings = {}) const {
    return rust_syntax::quote(source, bindings,
                              {{"R", prefix},
                               {"N", field_count},
                               {"name", input.ident},
                               {"impl_generics", impl_generics},
                               {"ty_generics", ty_generics},
                               {"predicates", predicates}});
  }

  /// The list of `build(i)` for each field `i`, for a repetition.
  template <class Build>
  std::vector<TokenStream> per_field(Build build) const {
    std::vector<TokenStream> list(fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i) list[i] = build(i);
    return list;
  }

  std::vector<TokenStream> field_types() const {
    return per_field([&](std::size_t i) { return fields[i].ty().tokens; });
  }
};

}  // namespace plyset_derive_impl
