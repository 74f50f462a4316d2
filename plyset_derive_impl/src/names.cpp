/*
 * Picks the identifiers that the generated buffer-access code declares, so that they do not
 * collide with names the user's struct already relies on. The constructor first decides for each
 * usual name whether it clashes, from the struct's generics, field names and field types. Only on
 * a clash are all the struct's tokens gathered, to count up to a free name. Comparisons go through
 * `unraw`, so `r#B` and `B` are one name.
 */
#include "plyset_derive_impl/src/names.h"

#include <set>

namespace plyset_derive_impl {
namespace {

using Kind = GenericParam::Kind;

bool declares(const Model& model, Kind kind, std::string_view name) {
  for (const GenericParam& param : model.input.generics.params) {
    if (param.kind == kind && unraw(param.ident.text()) == name) return true;
  }
  return false;
}

bool has_field(const Model& model, std::string_view name) {
  for (const FieldData& field : model.fields) {
    if (unraw(field.ident().text()) == name) return true;
  }
  return false;
}

/// A type can bring its own lifetime, as `for<'a> fn(&'a T)` does.
bool field_types_use_lifetime(const Model& model, std::string_view name) {
  for (const FieldData& field : model.fields) {
    const TokenStream& ty = field.ty().tokens;
    // A lifetime is two tokens, a `'` and then its name, so each token is tested with the one
    // before it. Starting at 1 keeps `i - 1` in range.
    for (std::size_t i = 1; i < ty.size(); ++i) {
      if (ty.text(ty[i - 1]) == "'" && unraw(ty.text(ty[i])) == name) return true;
    }
  }
  return false;
}

std::set<std::string_view> used_names(const Model& model) {
  std::set<std::string_view> names;
  // The set holds views of the struct's own text, so it must not outlive the model.
  const auto add = [&](const TokenStream& tokens) {
    for (const Token& token : tokens) names.insert(unraw(tokens.text(token)));
  };
  add(model.input.ident.tokens);
  for (const GenericParam& param : model.input.generics.params) add(param.declaration);
  add(model.input.generics.where_clause.predicates);
  for (const FieldData& field : model.fields) {
    add(field.ident().tokens);
    add(field.ty().tokens);
  }
  return names;
}

/// `usual`, or on a clash the first of `usual1`, `usual2`, ... that is free.
std::string choose(const Model& model, const std::string& usual, bool clashes) {
  std::string name = usual;
  if (clashes) {
    const std::set<std::string_view> used = used_names(model);
    // With `B`, `B1` and `B2` in use, the loop stops at `B3`.
    for (std::size_t n = 1; used.contains(name); ++n) name = usual + std::to_string(n);
  }
  return name;
}

}  // namespace

TemplateNames::TemplateNames(const Model& model) {
  const bool lifetime_clashes =
      declares(model, Kind::Lifetime, "__") || field_types_use_lifetime(model, "__");
  const bool buffer_clashes = declares(model, Kind::Type, "B") || declares(model, Kind::Const, "B");
  // As a pattern, the name of a const parameter would match that constant and declare nothing.
  const bool writer_clashes = declares(model, Kind::Const, "writer");
  const bool reader_clashes = declares(model, Kind::Const, "reader");
  // `create_from` binds each field with a `let`, so a field called `reader` would shadow the
  // parameter for the fields after it.
  const bool reader_is_hidden = has_field(model, "reader");

  lifetime = Code::lifetime(choose(model, "__", lifetime_clashes));
  buffer = Code::ident(choose(model, "B", buffer_clashes));
  writer = Code::ident(choose(model, "writer", writer_clashes));
  read_from_reader = Code::ident(choose(model, "reader", reader_clashes));
  create_from_reader = Code::ident(choose(model, "reader", reader_clashes || reader_is_hidden));
}

}  // namespace plyset_derive_impl
