/*
 * Reads the `shader` attributes of each field into a `FieldData` record, and gives the Rust
 * expressions that the layout code builds from such a record. An override becomes a literal, and
 * without one the expression asks the field's type. Mistakes are appended to the shared `Errors`
 * and the pass goes on, so one bad attribute does not hide those after it.
 */
#include "plyset_derive_impl/src/field_data.h"

#include "plyset_derive_impl/src/attributes.h"

namespace plyset_derive_impl {
namespace {

/// The items of a `shader` attribute; none for another attribute, or one that does not parse.
std::vector<ShaderAttr> shader_items(const Attribute& attribute, Errors& errors) {
  if (!attribute.path.is_ident("shader")) return {};
  try {
    return ShaderAttrList::parse(attribute.arguments()).items;
  } catch (const SyntaxError& error) {
    // Parsing stops at the first mistake, so none of this attribute's items are applied, even
    // those before it.
    errors.append(error);
    return {};
  }
}

}  // namespace

Code FieldData::size(const Code& prefix) const {
  if (size_override) return Code::u64_literal(size_override->value);
  return quote("<#ty as #R::ShaderSize>::SHADER_SIZE.get()"_rust, {{"ty", ty()}, {"R", prefix}});
}

Code FieldData::min_size(const Code& prefix) const {
  if (size_override) return Code::u64_literal(size_override->value);
  return quote("<#ty as #R::ShaderType>::METADATA.min_size().get()"_rust,
               {{"ty", ty()}, {"R", prefix}});
}

Code FieldData::alignment(const Code& prefix) const {
  if (alignment_override) {
    return quote("#R::AlignmentValue::new(#n)"_rust,
                 {{"R", prefix}, {"n", Code::u64_literal(alignment_override->value)}});
  }
  return quote("<#ty as #R::ShaderType>::METADATA.alignment()"_rust, {{"ty", ty()}, {"R", prefix}});
}

std::optional<Code> FieldData::extra_padding(const Code& prefix) const {
  if (!size_override) return std::nullopt;
  // With `size(64)` on a type of 48 bytes this is 16. A value below the type's size gives 0
  // instead of an overflow, leaving the complaint to the size check.
  return quote("#n.saturating_sub(<#ty as #R::ShaderSize>::SHADER_SIZE.get())"_rust,
               {{"n", Code::u64_literal(size_override->value)}, {"ty", ty()}, {"R", prefix}});
}

FieldData AttributePass::apply_shader_attributes(std::size_t i, const Field& field) {
  FieldData data{field, std::nullopt, std::nullopt};

  const auto apply_align = [&](const AlignmentAttr& align, Span span) {
    if (data.alignment_override) {
      errors.append({span, "duplicate `align(X)` attribute"});
    } else {
      data.alignment_override = {align.value, span};
    }
  };
  const auto apply_size = [&](const SizeAttr& size, Span span) {
    // The flag belongs to the whole pass, but it can be set only at the last index. With fields
    // visited in order, finding it set means that this same field already had `size(runtime)`.
    if (data.size_override || runtime_sized) {
      errors.append({span, "duplicate `size(X)` attribute"});
    } else if (const auto* fixed = std::get_if<SizeAttr::Static>(&size.form)) {
      data.size_override = {fixed->value, span};
    } else if (i == last_index) {
      runtime_sized = true;
    } else {
      errors.append({span, "only the last field can be `size(runtime)`"});
    }
  };

  for (const Attribute& attribute : field.attributes) {
    for (const ShaderAttr& item : shader_items(attribute, errors)) {
      if (const auto* align = std::get_if<ShaderAttr::Align>(&item.form)) {
        // Overrides are kept across attributes, so repeats are caught whether they share one
        // attribute or stand in two.
        apply_align(*align, item.value_span);
      } else {
        apply_size(std::get<ShaderAttr::Size>(item.form), item.value_span);
      }
    }
  }
  return data;
}

}  // namespace plyset_derive_impl
