#pragma once

// No offset is worked out here: the emitted constants do that when the user's crate is compiled.

#include "plyset_derive_impl/src/model.h"

namespace plyset_derive_impl {

/// `impl ShaderType`: the layout record, the uniform-buffer assertions and `size`.
void emit_shader_type_impl(Code& items, const Model& model);

/// `impl ShaderSize`, for a struct of fixed size.
void emit_shader_size_impl(Code& items, const Model& model);

/// `impl CalculateSizeFor`, for a struct that ends in a runtime-sized array.
void emit_calculate_size_for_impl(Code& items, const Model& model);

}  // namespace plyset_derive_impl
