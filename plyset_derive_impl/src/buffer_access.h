#pragma once

// Each method visits the fields in order, and after each skips the padding recorded for it.

#include "plyset_derive_impl/src/model.h"
#include "plyset_derive_impl/src/names.h"

namespace plyset_derive_impl {

void emit_write_into_impl(Code& items, const Model& model, const TemplateNames& names);
void emit_read_from_impl(Code& items, const Model& model, const TemplateNames& names);
void emit_create_from_impl(Code& items, const Model& model, const TemplateNames& names);

}  // namespace plyset_derive_impl
