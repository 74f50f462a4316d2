/*
 * Generates the compile-time checks that a struct obeys the uniform-buffer rules, three for each
 * field. The generator does not know sizes or offsets, so the checks are Rust expressions that
 * read them from the runtime's metadata. Each check takes the span of what it is about, the type
 * for the first and the field's name for the others, so that a failure is shown there.
 */
#include "plyset_derive_impl/src/uniform.h"

namespace plyset_derive_impl {
namespace {

Code type_check(const Model& model, const Type& ty) {
  return quote_spanned(ty.span(), "<#ty as #R::ShaderType>::UNIFORM_COMPAT_ASSERT()"_rust,
                       {{"R", model.prefix}, {"ty", ty}});
}

// A type without a minimum alignment skips the `if let` body and so passes. With a minimum of 16,
// offset 32 passes and offset 24 fails.
Code offset_check(const Model& model, std::size_t i) {
  const FieldData& field = model.fields[i];
  return quote_spanned(field.ident().span(), R"rs(
    if let ::core::option::Option::Some(min_alignment) =
      <#ty as #R::ShaderType>::METADATA.uniform_min_alignment()
    {
      let offset = <Self as #R::ShaderType>::METADATA.offset(#i);
      #R::concat_assert!(
        min_alignment.is_aligned(offset),
        "offset of field '", #field_name, "' must be a multiple of ", min_alignment.get(),
        " (current offset: ", offset, ")"
      )
    }
  )rs"_rust,
                       {{"R", model.prefix},
                        {"ty", field.ty()},
                        {"i", Code::usize_literal(i)},
                        {"field_name", Code::string_literal(field.ident().text())}});
}

Code gap_check(const Model& model, std::size_t i) {
  // The first field has nothing before it. The `()` keeps the number of expressions at three, and
  // the return keeps `i - 1` below in range.
  if (i == 0) return quote("()"_rust);

  const FieldData& field = model.fields[i];
  const FieldData& previous = model.fields[i - 1];
  // The alignment is that of the previous field, whose size is rounded up to it. If that field has
  // size 20 and minimum alignment 16, it counts as 32, so a field that starts 24 bytes after it
  // fails.
  return quote_spanned(field.ident().span(), R"rs(
    if let ::core::option::Option::Some(min_alignment) =
      <#prev_ty as #R::ShaderType>::METADATA.uniform_min_alignment()
    {
      let prev_offset = <Self as #R::ShaderType>::METADATA.offset(#i - 1);
      let offset = <Self as #R::ShaderType>::METADATA.offset(#i);
      let diff = offset - prev_offset;

      let prev_size = <#prev_ty as #R::ShaderSize>::SHADER_SIZE.get();
      let prev_size = min_alignment.round_up(prev_size);

      #R::concat_assert!(
        diff >= prev_size,
        "offset between fields '", #prev_name, "' and '", #field_name, "' must be at least ",
        prev_size, " (currently: ", diff, ")"
      )
    }
  )rs"_rust,
                       {{"R", model.prefix},
                        {"prev_ty", previous.ty()},
                        {"i", Code::usize_literal(i)},
                        {"prev_name", Code::string_literal(previous.ident().text())},
                        {"field_name", Code::string_literal(field.ident().text())}});
}

}  // namespace

Code uniform_compat_items(const Model& model, std::size_t i) {
  return quote("#type_check, #offset_check, #gap_check"_rust,
               {{"type_check", type_check(model, model.fields[i].ty())},
                {"offset_check", offset_check(model, i)},
                {"gap_check", gap_check(model, i)}});
}

}  // namespace plyset_derive_impl
