#pragma once

#include <string>
#include <string_view>

namespace quelm_macro_utils {

/// `bytes` with U+FFFD in place of each stretch that is not UTF-8, as Rust shows a path.
std::string to_utf8_lossy(std::string_view bytes);

bool is_utf8(std::string_view bytes);

}  // namespace quelm_macro_utils
