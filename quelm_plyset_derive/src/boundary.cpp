/*
 * Turns a call from the Rust side into one run of the derive. The borrowed item is rebuilt as a
 * `TokenStream`, and the output or failure message is kept in a heap `Storage`. The `Expansion`
 * carries slices of it until `quelm_plyset_release` deletes it.
 */
#include "quelm_plyset_derive/src/boundary.h"

#include <exception>
#include <memory>

#include "quelm_plyset_derive/src/lib.h"

namespace quelm_plyset_derive {

using rust_syntax::Token;
using rust_syntax::TokenStream;

/// Owns all that an `Expansion` points to.
struct Storage {
  rust_syntax::Code output;
  std::string failure;
};

namespace {

Slice<char> lend(std::string_view text) {
  return {text.data(), text.size()};
}

TokenStream receive(Item item) {
  TokenStream stream;
  for (const Token& token : item.tokens) stream.push(token, token.text_in(item.text));
  return stream;
}

/// Throws only if there is no memory left even for a message.
Expansion expand(Item item) {
  auto storage = std::make_unique<Storage>();
  Expansion expansion{};
  try {
    storage->output = derive_shader_type(receive(item));
    expansion.code = lend(storage->output.bytes());
  } catch (const std::exception& failure) {
    // The exception's own text may end with this handler, so the message is copied before it is
    // lent.
    storage->failure = failure.what();
    expansion.failure = lend(storage->failure);
  }
  expansion.storage = storage.release();
  return expansion;
}

}  // namespace

Expansion quelm_plyset_expand(Item item) noexcept {
  try {
    return expand(item);
  } catch (...) {
    // A literal needs no owner, and releasing a null `storage` does nothing.
    return {{}, lend("out of memory"), nullptr};
  }
}

void quelm_plyset_release(Storage* storage) noexcept {
  delete storage;
}

}  // namespace quelm_plyset_derive
