#pragma once

// The generator speaks in the syntax layer's terms throughout, so it takes its names unqualified.

#include "rust_syntax/src/derive_input.h"
#include "rust_syntax/src/literal.h"
#include "rust_syntax/src/quote.h"
#include "rust_syntax/src/syntax_error.h"

namespace plyset_derive_impl {

using namespace rust_syntax;

}  // namespace plyset_derive_impl
