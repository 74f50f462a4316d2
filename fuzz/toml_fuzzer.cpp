// Any text either parses as a manifest or is rejected, without a crash.

#include <cstdint>

#include "quelm_macro_utils/src/toml_document.h"
#include "quelm_macro_utils/src/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (quelm_macro_utils::is_utf8(text)) quelm_macro_utils::TomlDocument::parse(text);
  return 0;
}
