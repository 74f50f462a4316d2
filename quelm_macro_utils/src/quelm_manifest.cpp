/*
 * Works out the path by which generated code can name a package, from the `Cargo.toml` of the
 * package being compiled. Parsed manifests stay in a process-wide map, keyed by path and checked
 * against the file's modification time. A call looks there under the read lock; on a miss it
 * parses the file without a lock, stores the result under the write lock and goes back to reading
 * for the callback. The lookups then search the dependency tables and build their result by
 * parsing text.
 */
#include "quelm_macro_utils/src/quelm_manifest.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <system_error>

#include "quelm_macro_utils/src/read_write_lock.h"
#include "quelm_macro_utils/src/utf8.h"
#include "rust_syntax/src/lexer.h"
#include "rust_syntax/src/syntax_error.h"

namespace quelm_macro_utils {

using rust_syntax::Path;
using rust_syntax::PathSegment;

namespace {

/// The one state that outlives a call. It needs no set-up when the host loads the library, and is
/// released when the host unloads it.
constinit struct {
  // Guards `entries` and also the manifests in it, which callbacks use by reference.
  ReadWriteLock lock;
  /// By `cache_key`. Absent until the first insertion, as a `std::map` cannot be a constant.
  std::optional<std::map<std::string, QuelmManifest>> entries;
} MANIFESTS;

/// The same text for paths with the same components: a repeated separator or a `.` after the
/// start makes no difference, while a leading `.` does, and `..` is not resolved.
std::string cache_key(std::string_view path) {
  std::string key;
  for (const char c : path) {
    // For `a/./b//c` the `.` is dropped when the `/` after it arrives, and that `/` and the
    // doubled one are skipped, which gives `a/b/c`. In `./a` no `/` stands before the `.`, so it
    // stays.
    if (c == '/' && key.ends_with("/.")) key.pop_back();
    if (c != '/' || !key.ends_with('/')) key += c;
  }
  return key;
}

[[noreturn]] void stop_at_path(std::string_view message, std::string_view path) {
  throw std::runtime_error(std::string(message) + to_utf8_lossy(path));
}

std::optional<std::string> read_file(const std::string& path) {
  // "e": the host may be starting a child process on another thread.
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rbe"),
                                                             std::fclose);
  if (!file) return std::nullopt;
  std::string bytes;
  char block[4096];
  while (const std::size_t size = std::fread(block, 1, sizeof block, file.get())) {
    bytes.append(block, size);
  }
  // `fread` gives 0 at the end of the file and on an error alike. Without this test, a file that
  // failed halfway would pass as a shorter one.
  if (std::ferror(file.get()) != 0) return std::nullopt;
  return bytes;
}

std::string underscored(std::string_view name) {
  std::string result(name);
  for (char& c : result) {
    if (c == '-') c = '_';
  }
  return result;
}

}  // namespace

void QuelmManifest::lend_shared(rust_syntax::FunctionRef<void(const QuelmManifest&)> callback) {
  const std::string path = get_manifest_path();
  const std::optional<ModifiedTime> time = get_manifest_modified_time(path);
  if (!time) {
    throw std::system_error(errno, std::generic_category(),
                            "The Cargo.toml should have a modified time");
  }

  const std::string key = cache_key(path);
  auto& [lock, entries] = MANIFESTS;
  // The guard lives as long as the `if` statement: long enough to cover the callback on a hit, and
  // gone before the write lock is taken, which would otherwise wait for this thread's own read
  // lock.
  if (const ReadWriteLock::ReadGuard reading(lock); entries) {
    const auto cached = entries->find(key);
    if (cached != entries->end() && cached->second.modified_time == *time) {
      return callback(cached->second);
    }
  }

  // Parsing comes before the write lock, so a slow read holds up no other thread and a failure
  // leaves the cache as it was. Two threads may both parse the same file; the later one replaces
  // the entry.
  QuelmManifest manifest(read_manifest(path), *time);
  ReadWriteLock::WriteGuard writing(lock);
  if (!entries) entries.emplace();
  entries->insert_or_assign(key, std::move(manifest));
  // The callback needs only a read lock, so the write lock is given up for one. Entries are
  // replaced but never erased, so `at` finds the key.
  const ReadWriteLock::ReadGuard reading(std::move(writing));
  callback(entries->at(key));
}

std::string QuelmManifest::get_manifest_path() {
  // Read on every call: an editor keeps one process for many packages.
  const char* directory = std::getenv("CARGO_MANIFEST_DIR");
  if (directory == nullptr) throw std::runtime_error("CARGO_MANIFEST_DIR is not defined.");

  std::string path = directory;
  // An empty directory gives plain `Cargo.toml`, relative to the working directory, where adding
  // the separator would give `/Cargo.toml`.
  if (!path.empty() && !path.ends_with('/')) path += '/';
  path += "Cargo.toml";

  struct stat status {};
  if (stat(path.c_str(), &status) != 0)
    stop_at_path("Cargo manifest does not exist at path ", path);
  return path;
}

std::optional<ModifiedTime> QuelmManifest::get_manifest_modified_time(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return std::nullopt;
  return ModifiedTime{status.st_mtim.tv_sec, static_cast<std::uint32_t>(status.st_mtim.tv_nsec)};
}

TomlDocument QuelmManifest::read_manifest(const std::string& path) {
  const std::optional<std::string> text = read_file(path);
  // A file that is not UTF-8 is reported as unreadable, before the parser sees it.
  if (!text || !is_utf8(*text)) stop_at_path("Unable to read cargo manifest: ", path);
  std::optional<TomlDocument> parsed = TomlDocument::parse(*text);
  if (!parsed) stop_at_path("Failed to parse cargo manifest: ", path);
  return std::move(*parsed);
}

std::optional<Path> QuelmManifest::maybe_get_path(std::string_view name) const {
  std::optional<Path> path = find_in_dependency_table("dependencies", name);
  // The first table is searched in full, umbrella included, before this one. So `quelm` under
  // `dependencies` wins over the package's own entry under `dev-dependencies`.
  if (!path) path = find_in_dependency_table("dev-dependencies", name);
  return path;
}

std::optional<Path> QuelmManifest::find_in_dependency_table(std::string_view table,
                                                            std::string_view name) const {
  const std::string crate = underscored(name);
  // The table is searched for the name as given, while the path needs underscores, since a Rust
  // identifier cannot hold a `-`: `my-crate` is looked up as such and gives `my_crate`.
  if (document.holds_key(table, name)) return parse_str<Path>(crate);
  if (!document.holds_key(table, "quelm")) return std::nullopt;

  // The umbrella package re-exports `quelm_x` as its module `x`.
  constexpr std::string_view kPrefix = "quelm_";
  Path path = parse_str<Path>("::quelm");
  // `quelm_x` and `quelm-x` both become `::quelm::x`. A name without the prefix gives `::quelm`
  // alone.
  if (crate.starts_with(kPrefix)) {
    path.segments.push_back(parse_str<PathSegment>(crate.substr(kPrefix.size())));
  }
  return path;
}

Path QuelmManifest::get_path(std::string_view name) const {
  std::optional<Path> path = maybe_get_path(name);
  return path ? std::move(*path) : parse_str<Path>(underscored(name));
}

template <class Syntax>
std::optional<Syntax> QuelmManifest::try_parse_str(std::string_view text) {
  const std::optional<rust_syntax::TokenStream> tokens = rust_syntax::lex(text);
  if (!tokens) return std::nullopt;
  try {
    rust_syntax::Cursor cursor(*tokens);
    Syntax value = Syntax::parse(cursor);
    // Leftover tokens count as a syntax error, so a text that merely starts with a path gives
    // nothing.
    cursor.expect_end();
    return value;
  } catch (const rust_syntax::SyntaxError&) {
    return std::nullopt;
  }
}

template <class Syntax>
Syntax QuelmManifest::parse_str(std::string_view text) {
  std::optional<Syntax> value = try_parse_str<Syntax>(text);
  if (!value) throw std::runtime_error("called `Option::unwrap()` on a `None` value");
  return std::move(*value);
}

// The template bodies are in this source file, so other files can link only against the types
// instantiated here. A further syntax type needs its own pair of lines.
template std::optional<Path> QuelmManifest::try_parse_str(std::string_view);
template std::optional<PathSegment> QuelmManifest::try_parse_str(std::string_view);
template Path QuelmManifest::parse_str(std::string_view);
template PathSegment QuelmManifest::parse_str(std::string_view);

}  // namespace quelm_macro_utils
