#pragma once

// Each method visits the fields in order, and after each skips the padding recorded for it.

#include "plyset_derive_impl/src/model.h"
#include "plyset_derive_impl/src/names.h"

namespace plyset_derive_impl {

TokenStream write_into_impl(const Model& model, const TemplateNames& names);
TokenStream read_from_impl(const Model& model, const TemplateNames& names);
TokenStream create_from_impl(const Model& model, const TemplateNames& names);

}  // namespace plyset_derive_impl
