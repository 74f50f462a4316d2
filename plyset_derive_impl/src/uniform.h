#pragma once

#include "plyset_derive_impl/src/model.h"

namespace plyset_derive_impl {

/// Three unit expressions, with commas between them, that assert the uniform-buffer rules for
/// field `i`: on its type, on its offset, and on its distance from the field before.
Code uniform_compat_items(const Model& model, std::size_t i);

}  // namespace plyset_derive_impl
