#pragma once

#include "rust_syntax/src/code.h"
#include "rust_syntax/src/derive_input.h"
#include "rust_syntax/src/path.h"

namespace plyset_derive_impl {

/// The items that lay `input` out through the runtime library at `root`; or, if the user's code
/// has mistakes, a `compile_error!` for each and nothing else.
rust_syntax::Code derive_shader_type(const rust_syntax::DeriveInput& input,
                                     const rust_syntax::Path& root);

}  // namespace plyset_derive_impl
