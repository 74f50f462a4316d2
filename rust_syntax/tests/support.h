#pragma once

// Turns text into tokens and back, for the tests, fuzzers and benchmarks of every library.

#include <string>
#include <string_view>
#include <vector>

#include "rust_syntax/src/tokens.h"

namespace rust_syntax::support {

/// Lexes `source` as the compiler would hand it over: each token has an origin, and a span that
/// stands for its stretch of `source`. `«` and `»`, between spaces, make an invisible group.
TokenStream tokens_of(std::string_view source);

/// The tokens that the Rust side makes from `code`, given the `input` that its originals are from.
TokenStream unpack(std::string_view code, const TokenStream& input);

/// Rust source for the tokens, with a space after each one that is not joint.
std::string print(const TokenStream& tokens);

/// `tokens` or `source` with one space between all tokens, so that only the tokens are compared.
std::string spelled(const TokenStream& tokens);
std::string spelled(std::string_view source);

/// The span that `tokens_of` gave to the token at the start of `needle` in `source`.
Span span_of(std::string_view source, std::string_view needle);

/// The messages of `compile_error!` invocations, each as `source` with `‹` and `›` around what it
/// underlines (nothing, for the call site), then ` => ` and its text. Throws at any other token.
std::vector<std::string> errors_in(const TokenStream& output, std::string_view source);

/// `marked` without its `‹` and `›`.
std::string unmarked(std::string marked);

std::string repeated(std::string_view text, std::size_t count);

}  // namespace rust_syntax::support
