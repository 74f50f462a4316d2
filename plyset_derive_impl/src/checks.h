#pragma once

#include "plyset_derive_impl/src/model.h"

namespace plyset_derive_impl {

/// The anonymous constants that open the output: every field's trait bounds, then every
/// `align(N)`, then every `size(N)`. Each is spanned so that its failure points at the cause.
void emit_compile_time_checks(Code& items, const Model& model);

}  // namespace plyset_derive_impl
