#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "quelm_macro_utils/src/toml_document.h"
#include "rust_syntax/src/function_ref.h"
#include "rust_syntax/src/path.h"

namespace quelm_macro_utils {

struct ModifiedTime {
  std::int64_t seconds;  ///< Since the Unix epoch.
  std::uint32_t nanoseconds;

  bool operator==(const ModifiedTime&) const = default;
};

/// The parsed `Cargo.toml` of the package being compiled.
///
/// A problem of the environment throws a `std::runtime_error` whose message is for the user.
class QuelmManifest {
 public:
  /// Calls `callback` once with the manifest and gives its result. The file is parsed again only
  /// when its modification time has changed.
  ///
  /// The callback runs under the cache's read lock: it must not call `shared` or keep the manifest.
  template <class Callback>
  static auto shared(Callback callback) {
    std::optional<std::invoke_result_t<Callback, const QuelmManifest&>> result;
    lend_shared([&](const QuelmManifest& manifest) { result.emplace(callback(manifest)); });
    return std::move(*result);
  }

  /// The path by which the package's code reaches the package `name`: as a dependency of its own,
  /// or through the umbrella package `quelm`.
  std::optional<rust_syntax::Path> maybe_get_path(std::string_view name) const;

  /// The same, falling back to the name itself.
  rust_syntax::Path get_path(std::string_view name) const;

  /// Parses all of `text` as a `Path` or a `PathSegment` at the call site.
  template <class Syntax>
  static std::optional<Syntax> try_parse_str(std::string_view text);

  /// The same, for a text that is known to parse.
  template <class Syntax>
  static Syntax parse_str(std::string_view text);

 private:
  QuelmManifest(TomlDocument parsed, ModifiedTime time)
      : document(std::move(parsed)), modified_time(time) {}

  /// `shared` without its types, which keeps the cache and its lock out of this header.
  static void lend_shared(rust_syntax::FunctionRef<void(const QuelmManifest&)> callback);

  static std::string get_manifest_path();
  /// On failure gives nothing, and leaves the reason in `errno`.
  static std::optional<ModifiedTime> get_manifest_modified_time(const std::string& path);
  static TomlDocument read_manifest(const std::string& path);

  std::optional<rust_syntax::Path> find_in_dependency_table(std::string_view table,
                                                            std::string_view name) const;

  TomlDocument document;
  ModifiedTime modified_time;  ///< From before the file was read, so that no change goes unseen.
};

}  // namespace quelm_macro_utils
