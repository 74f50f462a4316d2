#pragma once

#include "rust_syntax/src/code.h"
#include "rust_syntax/src/path.h"
#include "rust_syntax/src/tokens.h"

namespace quelm_plyset_derive {

/// One use of the derive: the generated items for `item`, or compile errors.
/// Throws if the package's manifest cannot be had.
rust_syntax::Code derive_shader_type(const rust_syntax::TokenStream& item);

/// The path by which the package being compiled reaches the runtime library.
rust_syntax::Path quelm_plyset_path();

}  // namespace quelm_plyset_derive
