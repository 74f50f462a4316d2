/*
 * Generates the three impls that move a struct to and from a buffer: `WriteInto`, `ReadFrom` and
 * `CreateFrom`. They share `impl_head` for the header and bounds, and `gen_body` for a run of
 * statement pairs, one per field, that access the field and then advance over its padding. The
 * padding amounts are read from the `METADATA` constant that the `ShaderType` impl defines, so
 * these methods hold no layout figures of their own and follow whatever that constant records.
 */
#include "plyset_derive_impl/src/buffer_access.h"

namespace plyset_derive_impl {
namespace {

/// One pair of statements for each field: `access` to the `#field`, then `advance` by its
/// `#padding`. `cursor` names the method's writer or reader.
auto gen_body(const Model& model, const Binding& cursor, const Template& access,
              const Template& advance) {
  return model.per_field([&](std::size_t i) {
    // The index is a literal, but the padding itself stays an expression that the user's compiler
    // evaluates. The last field of a runtime-sized struct gets a pair too; its recorded padding
    // keeps the initial 0.
    const Code padding = model.quote("<Self as #R::ShaderType>::METADATA.padding(#i)"_rust,
                                     {{"i", Code::usize_literal(i)}});
    Code pair = model.quote(access, {cursor, {"field", model.fields[i].ident()}});
    // Appended to the same `Code`, so that access and advance stay adjacent when the pairs are
    // repeated in the method body.
    model.emit(pair, advance, {cursor, {"padding", padding}});
    return pair;
  });
}

const Template& advance_reader() {
  return "#R::Reader::advance(#reader, #padding as ::core::primitive::usize);"_rust;
}

/// The field bounds are higher-ranked so that one that does not hold is no error here: it only
/// leaves the struct without this trait.
Code impl_head(const Model& model, const TemplateNames& names, std::string_view trait) {
  return model.quote(R"(
    impl #impl_generics #R::#trait for #name #ty_generics
    where
      #predicates
      Self: #R::ShaderType<ExtraMetadata = #R::StructMetadata<#N>>,
      #(for<#lifetime> #field_types: #R::#trait,)*
  )"_rust,
                     {{"trait", Code::ident(trait)},
                      {"lifetime", names.lifetime},
                      {"field_types", model.field_types()}});
}

/// Tells an `ArrayLength` field, which is written before the array, what to write.
Code runtime_array_length_statement(const Model& model, const Binding& writer) {
  // Empty code makes `#store_array_length` vanish from the method for a struct of fixed size.
  if (!model.runtime_sized) return {};
  return model.quote(R"(
    #writer.ctx.rts_array_length = ::core::option::Option::Some(
      #R::RuntimeSizedArray::len(&self.#last) as ::core::primitive::u32
    );
  )"_rust,
                     {writer, {"last", model.fields.back().ident()}});
}

}  // namespace

void emit_write_into_impl(Code& items, const Model& model, const TemplateNames& names) {
  const Binding writer{"writer", names.writer};
  const auto statements =
      gen_body(model, writer, "#R::WriteInto::write_into(&self.#field, #writer);"_rust,
               "#R::Writer::advance(#writer, #padding as ::core::primitive::usize);"_rust);
  // The length is stored in the writer's context ahead of all field statements. Moved after them,
  // it would come too late for an `ArrayLength` field.
  model.emit(items, R"(
    #head {
      #[inline]
      fn write_into<#B: #R::BufferMut>(&self, #writer: &mut #R::Writer<#B>) {
        #store_array_length
        #(#statements)*
      }
    }
  )"_rust,
             {{"head", impl_head(model, names, "WriteInto")},
              {"B", names.buffer},
              writer,
              {"store_array_length", runtime_array_length_statement(model, writer)},
              {"statements", statements}});
}

void emit_read_from_impl(Code& items, const Model& model, const TemplateNames& names) {
  const Binding reader{"reader", names.read_from_reader};
  const auto statements = gen_body(
      model, reader, "#R::ReadFrom::read_from(&mut self.#field, #reader);"_rust, advance_reader());
  model.emit(items, R"(
    #head {
      #[inline]
      fn read_from<#B: #R::BufferRef>(&mut self, #reader: &mut #R::Reader<#B>) {
        #(#statements)*
      }
    }
  )"_rust,
             {{"head", impl_head(model, names, "ReadFrom")},
              {"B", names.buffer},
              reader,
              {"statements", statements}});
}

void emit_create_from_impl(Code& items, const Model& model, const TemplateNames& names) {
  // This method binds a local variable for each field, named after the field, so a field with the
  // reader's name would shadow the reader for the statements that follow. The reader's name is
  // therefore a separate one from that in `read_from`, where fields are reached through `self`.
  const Binding reader{"reader", names.create_from_reader};
  const auto statements = gen_body(
      model, reader, "let #field = #R::CreateFrom::create_from(#reader);"_rust, advance_reader());
  // The locals bound by the statements have exactly these names, which is how `build_struct!` can
  // pick them up to fill `Self`.
  const auto ident = [&](std::size_t i) { return Code(model.fields[i].ident().tokens); };
  model.emit(items, R"(
    #head {
      #[inline]
      fn create_from<#B: #R::BufferRef>(#reader: &mut #R::Reader<#B>) -> Self {
        #(#statements)*
        #R::build_struct!(Self, #(#fields),*)
      }
    }
  )"_rust,
             {{"head", impl_head(model, names, "CreateFrom")},
              {"B", names.buffer},
              reader,
              {"statements", statements},
              {"fields", model.per_field(ident)}});
}

}  // namespace plyset_derive_impl
