#pragma once

#include "plyset_derive_impl/src/lib.h"
#include "rust_syntax/src/lexer.h"
#include "rust_syntax/tests/support.h"

namespace plyset_derive_impl {

/// The generator's output for `source`, with the runtime at the path `rt`.
inline rust_syntax::TokenStream expand(std::string_view source) {
  using namespace rust_syntax;
  const TokenStream input = support::tokens_of(source);
  const TokenStream root = lex("rt").value();
  Cursor cursor(root);
  const Code output = derive_shader_type(DeriveInput::parse(input), Path::parse(cursor));
  return support::unpack(output.bytes(), input);
}

}  // namespace plyset_derive_impl
