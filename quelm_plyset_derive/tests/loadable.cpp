#include "quelm_plyset_derive/tests/call.h"

/// The one symbol that the test's shared object exports.
extern "C" [[gnu::visibility("default")]] bool expands(const rust_syntax::TokenStream* item) {
  return !quelm_plyset_derive::Call(*item).failed();
}
