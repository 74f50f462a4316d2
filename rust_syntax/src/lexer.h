#pragma once

#include <optional>
#include <string_view>

#include "rust_syntax/src/tokens.h"

namespace rust_syntax {

/// Splits Rust source into tokens at the call site, or gives nothing if it is not made of tokens.
///
/// It is for texts that this program supplies; a user's code arrives lexed by the compiler. So it
/// knows neither comments nor raw strings, and takes any non-ASCII character for a letter.
std::optional<TokenStream> lex(std::string_view source);

}  // namespace rust_syntax
