/*
 * Runs the derive from a parsed struct to the finished code. `build_model` checks the shape and
 * gathers the field records, `check_array_length_fields` applies a rule that needs the whole
 * struct, and `generate` calls the emitters in output order. Generation starts only if no mistake
 * was collected, so the result is either errors alone or items alone.
 */
#include "plyset_derive_impl/src/lib.h"

#include "plyset_derive_impl/src/buffer_access.h"
#include "plyset_derive_impl/src/checks.h"
#include "plyset_derive_impl/src/errors.h"
#include "plyset_derive_impl/src/layout.h"
#include "plyset_derive_impl/src/model.h"

namespace plyset_derive_impl {
namespace {

/// Throws a `SyntaxError` for any other shape.
const std::vector<Field>& get_named_struct_fields(const Data& data) {
  // Rejecting an empty struct here is what lets later code subtract 1 from the field count and
  // call `fields.back()`.
  if (data.shape != Data::Shape::NamedStruct || data.named_fields.empty()) {
    throw SyntaxError(Span::CallSite, "Only non empty structs with named fields are supported!");
  }
  return data.named_fields;
}

Model build_model(const DeriveInput& input, const Path& root, Errors& errors) {
  const std::vector<Field>& fields = get_named_struct_fields(input.data);
  AttributePass pass{.last_index = fields.size() - 1, .errors = errors};
  std::vector<FieldData> records;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    records.push_back(pass.apply_shader_attributes(i, fields[i]));
  }
  // The records hold references into `input`, which must therefore outlive the model.
  // `runtime_sized` is final only now, after the loop has reached the last field.
  return {.input = input,
          .prefix = quote("#root::private"_rust, {{"root", root.to_code()}}),
          .fields = std::move(records),
          .runtime_sized = pass.runtime_sized};
}

void check_array_length_fields(const Model& model, Errors& errors) {
  bool seen = false;
  for (const FieldData& field : model.fields) {
    const Type& ty = field.ty();
    // Matched by the last path segment alone, so a qualified path ending in `ArrayLength` counts
    // as well.
    if (ty.last_segment != "ArrayLength") continue;
    // Each use gets at most one message: in a struct of fixed size with two such fields, the first
    // is told about the missing runtime array and the second that it is a repeat.
    if (seen) {
      errors.append({span_range(ty.tokens), "only one field can use the `ArrayLength` type!"});
    } else if (!model.runtime_sized) {
      errors.append({span_range(ty.tokens),
                     "`ArrayLength` type can only be used within a struct containing a "
                     "runtime-sized array marked as `#[shader(size(runtime))]`!"});
    }
    seen = true;
  }
}

Code generate(const Model& model) {
  // Room for usual types and any root path: growing the output would cost more than writing it.
  constexpr std::size_t kBytesPerField = 10'000;
  Code items;
  items.reserve(kBytesPerField * model.fields.size());

  const TemplateNames names(model);
  emit_compile_time_checks(items, model);
  emit_shader_type_impl(items, model);
  emit_write_into_impl(items, model, names);
  emit_read_from_impl(items, model, names);
  emit_create_from_impl(items, model, names);
  // A struct gets exactly one of these two impls, which brings the total to five in either case.
  if (model.runtime_sized) {
    emit_calculate_size_for_impl(items, model);
  } else {
    emit_shader_size_impl(items, model);
  }
  return items;
}

}  // namespace

Code derive_shader_type(const DeriveInput& input, const Path& root) try {
  Errors errors;
  const Model model = build_model(input, root, errors);
  check_array_length_fields(model, errors);
  if (std::optional<Code> messages = errors.into_compile_error()) return std::move(*messages);
  return generate(model);
} catch (const SyntaxError& wrong_shape) {
  // The shape is checked before any attribute is read, so no collected mistakes are lost when that
  // error ends up here.
  return wrong_shape.to_compile_error();
}

}  // namespace plyset_derive_impl
