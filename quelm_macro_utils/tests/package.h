/*
 * Gives a test a throwaway package: a temporary directory with a `Cargo.toml`, which the
 * process-wide `CARGO_MANIFEST_DIR` names until something sets it again.
 */
#pragma once

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "quelm_macro_utils/src/quelm_manifest.h"

namespace quelm_macro_utils {

inline void set_manifest_dir(const std::string& directory) {
  setenv("CARGO_MANIFEST_DIR", directory.c_str(), 1);
}

/// A new temporary directory, which becomes the package being compiled.
class Package {
 public:
  explicit Package(const std::string& manifest_text) {
    // `mkdtemp` overwrites the six X's in place, so `directory` must be a writable buffer and
    // holds the real name from here on.
    if (mkdtemp(directory.data()) == nullptr) throw std::runtime_error("no temporary directory");
    set_manifest_dir(directory);
    write(manifest_text);
  }
  ~Package() { std::filesystem::remove_all(directory); }
  Package(const Package&) = delete;
  Package& operator=(const Package&) = delete;

  std::string manifest() const { return directory + "/Cargo.toml"; }

  /// Replaces the manifest in one step, as an editor does.
  void write(const std::string& text, ModifiedTime time = {1000, 0}) const {
    const std::string draft = directory + "/draft";
    std::ofstream(draft) << text;
    const timespec times[] = {{time.seconds, time.nanoseconds}, {time.seconds, time.nanoseconds}};
    // The draft gets its time before the rename, so a reader never finds the new text under
    // another time.
    utimensat(AT_FDCWD, draft.c_str(), times, 0);
    std::filesystem::rename(draft, manifest());
  }

  std::string directory = std::filesystem::temp_directory_path() / "quelm-XXXXXX";
};

}  // namespace quelm_macro_utils
