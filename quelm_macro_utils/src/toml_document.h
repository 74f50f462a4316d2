#pragma once

#include <memory>
#include <optional>
#include <string_view>

namespace quelm_macro_utils {

/// A parsed TOML 1.1 document. It hides toml++, which is slow to compile, in a single unit.
class TomlDocument {
 public:
  /// Nothing if the text is not TOML.
  static std::optional<TomlDocument> parse(std::string_view text);

  /// Whether the root's item `table` is a table, inline or not, that holds `key`.
  bool holds_key(std::string_view table, std::string_view key) const;

 private:
  struct Root;
  struct Delete {
    void operator()(const Root* root) const;
  };

  std::unique_ptr<const Root, Delete> root_;
};

}  // namespace quelm_macro_utils
