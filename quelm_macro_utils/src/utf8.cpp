#include "quelm_macro_utils/src/utf8.h"

namespace quelm_macro_utils {
namespace {

/// A character, or the longest stretch that could still have become one.
struct Sequence {
  std::size_t size;
  bool valid;
};

Sequence first_sequence(std::string_view bytes) {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  if (lead < 0xC2 || lead > 0xF4) return {1, lead < 0x80};
  const std::size_t size = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;

  // The second byte's range rules out overlong forms, surrogates and all beyond U+10FFFF.
  unsigned low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
  unsigned high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
  for (std::size_t i = 1; i < size; ++i, low = 0x80, high = 0xBF) {
    const unsigned byte = i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0;
    if (byte < low || byte > high) return {i, false};
  }
  return {size, true};
}

}  // namespace

std::string to_utf8_lossy(std::string_view bytes) {
  std::string text;
  while (!bytes.empty()) {
    const auto [size, valid] = first_sequence(bytes);
    text += valid ? bytes.substr(0, size) : "\xEF\xBF\xBD";
    bytes.remove_prefix(size);
  }
  return text;
}

bool is_utf8(std::string_view bytes) {
  return to_utf8_lossy(bytes) == bytes;
}

}  // namespace quelm_macro_utils
