/*
 * Generates the impls that describe a struct's size and layout: `ShaderType`, and then either
 * `ShaderSize` or `CalculateSizeFor`. `field_layout_statements` emits, field by field, code that
 * runs a mutable `offset` through the struct and fills the `offsets` and `paddings` arrays. The
 * finished `METADATA` constant then serves the emitted size methods, and the buffer access impls
 * read their padding from it. The model must have at least one field, since the last one is
 * treated apart throughout.
 */
#include "plyset_derive_impl/src/layout.h"

#include "plyset_derive_impl/src/uniform.h"

namespace plyset_derive_impl {
namespace {

Code plus_extra_padding(const Model& model, const FieldData& field) {
  const std::optional<Code> extra = field.extra_padding(model.prefix);
  return extra ? quote("+ #extra"_rust, {{"extra", *extra}}) : Code();
}

/// Places field `i`, which settles the padding of the field before, and moves `offset` past it.
Code field_layout_statements(const Model& model, std::size_t i) {
  const FieldData& field = model.fields[i];
  Code statements;
  // Both the rounded offset and the padding come from the old `offset`, so it is advanced only
  // after them. Take a 4-byte field with `size(8)` before one aligned to 16: `offset` is 8, so the
  // second field is placed at 16 with an alignment padding of 8. The first field's entry adds the
  // override's excess of 4 to make 12, because reading or writing it moves only 4 bytes: 4 + 12 =
  // 16.
  if (i > 0) {
    statements = quote(R"(
      offsets[#i] = #alignment.round_up(offset);
      let padding = #alignment.padding_needed_for(offset);
      offset += padding;
      paddings[#previous] = padding #plus_extra;
    )"_rust,
                       {{"i", Code::usize_literal(i)},
                        {"alignment", field.alignment(model.prefix)},
                        {"previous", Code::usize_literal(i - 1)},
                        {"plus_extra", plus_extra_padding(model, model.fields[i - 1])}});
  }
  // The size of a runtime array is unknown in a constant, so `offset` stops at its start and its
  // padding stays at the initial 0.
  if (model.is_last(i) && model.runtime_sized) return statements;

  statements.append(quote("offset += #size;"_rust, {{"size", field.size(model.prefix)}}));
  // No field follows to settle this padding, so it fills up to the struct's alignment instead.
  // With `offset` at 20 and an alignment of 16 it is 12, plus any excess of a size override.
  if (model.is_last(i)) {
    statements.append(
        quote("paddings[#i] = struct_alignment.padding_needed_for(offset) #plus_extra;"_rust,
              {{"i", Code::usize_literal(i)}, {"plus_extra", plus_extra_padding(model, field)}}));
  }
  return statements;
}

/// The bytes that the last field of `self` takes up, which a size override decides.
Code last_field_size(const Model& model) {
  const FieldData& last = model.fields.back();
  if (last.size_override) return last.size(model.prefix);
  return model.quote("#R::ShaderType::size(&self.#last).get()"_rust, {{"last", last.ident()}});
}

}  // namespace

void emit_shader_type_impl(Code& items, const Model& model) {
  const FieldData& last = model.fields.back();
  auto leading_types = model.field_types();
  // Shortens the list by the last field, which gets a weaker bound of its own: it may be a
  // runtime-sized array, which has no `ShaderSize`.
  --leading_types.size;
  const auto alignment = [&](std::size_t i) { return model.fields[i].alignment(model.prefix); };
  const auto statements = [&](std::size_t i) { return field_layout_statements(model, i); };
  const auto uniform_checks = [&](std::size_t i) { return uniform_compat_items(model, i); };

  // The alignment is computed first because the last field's padding statement uses it. Both the
  // minimum size and `size` take the last field's offset, add that field's bytes and round up:
  // offset 16 plus 4 bytes gives 20, and 32 at an alignment of 16. They differ only in the last
  // term, which for a type without an override is its minimum in one and the size of the value in
  // the other.
  model.emit(items, R"(
    impl #impl_generics #R::ShaderType for #name #ty_generics
    where
      #predicates
      #(#leading_types: #R::ShaderType + #R::ShaderSize,)*
      #last_type: #R::ShaderType,
    {
      type ExtraMetadata = #R::StructMetadata<#N>;

      const METADATA: #R::Metadata<Self::ExtraMetadata> = {
        let struct_alignment = #R::AlignmentValue::max([#(#alignments,)*]);

        let extra = {
          let mut paddings = [0; #N];
          let mut offsets = [0; #N];
          let mut offset = 0;
          #(#statements)*
          #R::StructMetadata { offsets, paddings }
        };

        let min_size = {
          let mut offset = extra.offsets[#N - 1];
          offset += #last_min_size;
          #R::SizeValue::new(struct_alignment.round_up(offset))
        };

        #R::Metadata {
          alignment: struct_alignment,
          has_uniform_min_alignment: true,
          min_size,
          is_pod: false,
          extra,
        }
      };

      const UNIFORM_COMPAT_ASSERT: fn() = || #R::consume_zsts([#(#uniform_checks,)*]);

      fn size(&self) -> ::core::num::NonZeroU64 {
        let mut offset = Self::METADATA.last_offset();
        offset += #last_size;
        #R::SizeValue::new(Self::METADATA.alignment().round_up(offset)).0
      }
    }
  )"_rust,
             {{"leading_types", leading_types},
              {"last_type", last.ty()},
              {"alignments", model.per_field(alignment)},
              {"statements", model.per_field(statements)},
              {"last_min_size", last.min_size(model.prefix)},
              {"uniform_checks", model.per_field(uniform_checks)},
              {"last_size", last_field_size(model)}});
}

void emit_shader_size_impl(Code& items, const Model& model) {
  model.emit(items, R"(
    impl #impl_generics #R::ShaderSize for #name #ty_generics
    where
      #predicates
      #(#field_types: #R::ShaderSize,)*
    {}
  )"_rust,
             {{"field_types", model.field_types()}});
}

void emit_calculate_size_for_impl(Code& items, const Model& model) {
  // The same sum as `size`, but with the last type's size worked out from an element count, so no
  // value of the struct is needed.
  model.emit(items, R"(
    impl #impl_generics #R::CalculateSizeFor for #name #ty_generics
    where
      #predicates
      Self: #R::ShaderType<ExtraMetadata = #R::StructMetadata<#N>>,
      #last_type: #R::CalculateSizeFor,
    {
      fn calculate_size_for(nr_of_el: ::core::primitive::u64) -> ::core::num::NonZeroU64 {
        let mut offset = <Self as #R::ShaderType>::METADATA.last_offset();
        offset += <#last_type as #R::CalculateSizeFor>::calculate_size_for(nr_of_el).get();
        #R::SizeValue::new(<Self as #R::ShaderType>::METADATA.alignment().round_up(offset)).0
      }
    }
  )"_rust,
             {{"last_type", model.fields.back().ty()}});
}

}  // namespace plyset_derive_impl
