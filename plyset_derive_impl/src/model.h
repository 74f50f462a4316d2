#pragma once

#include <vector>

#include "plyset_derive_impl/src/field_data.h"
#include "plyset_derive_impl/src/prelude.h"

namespace plyset_derive_impl {

/// A struct's field records, with what the item builders share. They get it only once it has passed
/// every rule, so generating from it cannot fail.
struct Model {
  const DeriveInput& input;
  Code prefix;                    ///< The path of the runtime's `private` module.
  std::vector<FieldData> fields;  ///< At least one.
  bool runtime_sized;

  Code field_count = Code::usize_literal(fields.size());
  Code impl_generics = input.generics.impl_generics();
  Code ty_generics = input.generics.ty_generics();
  Code predicates = input.generics.where_clause.leading_predicates();

  bool is_last(std::size_t i) const { return i + 1 == fields.size(); }

  /// Adds a template to `output`, with the holes that the templates share already bound.
  void emit(Code& output, const Template& source, Bindings bindings = {}) const {
    quote_into(output, source, bindings,
               {{"R", prefix},
                {"N", field_count},
                {"name", input.ident},
                {"impl_generics", impl_generics},
                {"ty_generics", ty_generics},
                {"predicates", predicates}});
  }

  /// The same, as a piece of its own.
  Code quote(const Template& source, Bindings bindings = {}) const {
    Code output;
    emit(output, source, bindings);
    return output;
  }

  /// The list of `element(i)` for each field `i`, for a repetition.
  template <class Element>
  List<Element> per_field(Element element) const {
    return {fields.size(), element};
  }

  auto field_types() const {
    return per_field([this](std::size_t i) { return Code(fields[i].ty().tokens); });
  }
};

}  // namespace plyset_derive_impl
