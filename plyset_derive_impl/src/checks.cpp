/*
 * Generates anonymous constants whose only purpose is to fail compilation when a field's type or
 * an override breaks the layout rules. Trait checks call a generic function whose bound the
 * field's type must meet; override checks evaluate a `const fn` that compares the type's own
 * figure with the written one. An item is built for one field at a time, and a field without an
 * override contributes empty code to the override checks.
 */
#include "plyset_derive_impl/src/checks.h"

namespace plyset_derive_impl {
namespace {

Code field_trait_constraint_item(const Model& model, const Type& ty, const Code& bound) {
  // A free-standing item cannot name the struct's parameters; the impls' bounds must do.
  if (!model.ty_generics.empty()) return quote_spanned(ty.span(), "const _: fn() = || {};"_rust);

  // A struct without parameters can still have a where clause, and the check must repeat it for
  // the field's type to be judged under the same conditions.
  const Code where_clause = model.input.generics.where_clause.to_code();
  return quote_spanned(ty.span(), R"(
    const _: fn() = || {
      #[allow(
        clippy::extra_unused_lifetimes,
        clippy::missing_const_for_fn,
        clippy::extra_unused_type_parameters
      )]
      fn check() #where_clause {
        fn assert_impl<T: ?::core::marker::Sized + #bound>() {}
        assert_impl::<#ty>();
      }
      check();
    };
  )"_rust,
                       {{"where_clause", where_clause}, {"bound", bound}, {"ty", ty}});
}

auto generate_field_trait_constraints(const Model& model) {
  const Code other_field_bound = model.quote("#R::ShaderType + #R::ShaderSize"_rust);
  // A runtime-sized array has no fixed size, so the last field is then asked for
  // `RuntimeSizedArray` in place of `ShaderSize`.
  const Code last_field_bound = model.runtime_sized
                                    ? model.quote("#R::ShaderType + #R::RuntimeSizedArray"_rust)
                                    : other_field_bound;
  // The bounds are copied into the closure, which therefore does not refer to locals of this
  // function after it returns. The model is held by reference and must outlive the result.
  return model.per_field([=, &model](std::size_t i) {
    return field_trait_constraint_item(model, model.fields[i].ty(),
                                       model.is_last(i) ? last_field_bound : other_field_bound);
  });
}

bool keep_lifetimes(const GenericParam& param) {
  return param.kind == GenericParam::Kind::Lifetime;
}

Code align_check_item(const Model& model, const Code& lifetimes, const Type& ty,
                      const Override& align) {
  // The override may raise the type's alignment but not lower it: with a type alignment of 16,
  // `align(32)` passes as 16 <= 32 and `align(8)` stops the build. The template takes the span of
  // the written value, so the failure is shown there.
  return quote_spanned(align.span, R"rs(
    const _: () = {
      #[track_caller]
      #[allow(clippy::extra_unused_lifetimes)]
      const fn check #lifetimes () {
        let alignment = <#ty as #R::ShaderType>::METADATA.alignment().get();
        #R::concat_assert!(
          alignment <= #n,
          "shader(align) attribute value must be at least ", alignment, " (field's type alignment)"
        )
      }
      check();
    };
  )rs"_rust,
                       {{"R", model.prefix},
                        {"lifetimes", lifetimes},
                        {"ty", ty},
                        {"n", Code::u64_literal(align.value)}});
}

Code size_check_item(const Model& model, const Code& lifetimes, const Type& ty,
                     const Override& size) {
  // An equal size is accepted. For a type of 12 bytes, `size(12)` and `size(16)` pass, while
  // `size(8)` fails.
  return quote_spanned(size.span, R"rs(
    const _: () = {
      #[track_caller]
      #[allow(clippy::extra_unused_lifetimes)]
      const fn check #lifetimes () {
        let size = <#ty as #R::ShaderSize>::SHADER_SIZE.get();
        #R::concat_assert!(
          size <= #n,
          "size attribute value must be at least ", size, " (field's type size)"
        )
      }
      check();
    };
  )rs"_rust,
                       {{"R", model.prefix},
                        {"lifetimes", lifetimes},
                        {"ty", ty},
                        {"n", Code::u64_literal(size.value)}});
}

}  // namespace

void emit_compile_time_checks(Code& items, const Model& model) {
  // Field types may name the struct's lifetimes, so each override check declares them again on its
  // own function.
  const Code lifetimes = model.input.generics.filtered(keep_lifetimes).impl_generics();
  const auto align_check = [&](std::size_t i) {
    const FieldData& field = model.fields[i];
    if (!field.alignment_override) return Code();
    return align_check_item(model, lifetimes, field.ty(), *field.alignment_override);
  };
  const auto size_check = [&](std::size_t i) {
    const FieldData& field = model.fields[i];
    if (!field.size_override) return Code();
    return size_check_item(model, lifetimes, field.ty(), *field.size_override);
  };
  model.emit(items, "#(#trait_checks)* #(#align_checks)* #(#size_checks)*"_rust,
             {{"trait_checks", generate_field_trait_constraints(model)},
              {"align_checks", model.per_field(align_check)},
              {"size_checks", model.per_field(size_check)}});
}

}  // namespace plyset_derive_impl
