#include "quelm_plyset_derive/src/boundary.h"

#include <exception>
#include <memory>

#include "quelm_plyset_derive/src/lib.h"

namespace quelm_plyset_derive {

using rust_syntax::Token;
using rust_syntax::TokenStream;

/// Owns all that an `Expansion` points to.
struct Storage {
  TokenStream output;
  std::string failure;
};

namespace {

Slice<char> lend_text(std::string_view text) {
  return {text.data(), text.size()};
}

TokenStream receive(Tokens item) {
  TokenStream stream;
  for (const Token& token : item.tokens) stream.push(token, token.text_in(item.text.data));
  return stream;
}

/// Throws only if there is no memory left even for a message.
Expansion expand(Tokens item) {
  auto storage = std::make_unique<Storage>();
  Expansion expansion{};
  try {
    storage->output = derive_shader_type(receive(item));
    expansion.output = lend(storage->output);
  } catch (const std::exception& failure) {
    storage->failure = failure.what();
    expansion.failure = lend_text(storage->failure);
  }
  expansion.storage = storage.release();
  return expansion;
}

}  // namespace

Expansion quelm_plyset_expand(Tokens item) noexcept {
  try {
    return expand(item);
  } catch (...) {
    return {{}, lend_text("out of memory"), nullptr};
  }
}

void quelm_plyset_release(Storage* storage) noexcept {
  delete storage;
}

}  // namespace quelm_plyset_derive
