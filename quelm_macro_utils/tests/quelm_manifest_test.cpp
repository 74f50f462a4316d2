/*
 * Checks which path a manifest gives for a name, when a cached manifest is read again, what
 * failures say, and how lookups and the lock behave under threads. Most tests make a `Package`,
 * which points `CARGO_MANIFEST_DIR` at itself, and compare the string from `lookup`.
 * `Package::write` gives the same time unless told otherwise, so a test can swap the text unseen
 * and tell from the answer whether the cache gave it.
 */
#include "quelm_macro_utils/src/quelm_manifest.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "quelm_macro_utils/src/read_write_lock.h"
#include "quelm_macro_utils/tests/package.h"
#include "rust_syntax/tests/support.h"

namespace quelm_macro_utils {
namespace {

using namespace rust_syntax::support;
using rust_syntax::Path;
using rust_syntax::PathSegment;

const std::string kListsA = "dependencies.a = '1'";
const std::string kListsNothing;

// Sends the path through its `Code` bytes and back, then drops the spaces between tokens so that
// expected values read like source.
std::string text_of(const std::optional<Path>& path) {
  std::string text = path ? spelled(unpack(path->to_code().bytes(), {})) : "nothing";
  std::erase(text, ' ');
  return text;
}

/// What `maybe_get_path` gives for the current package, or the message of the failure.
std::string lookup(std::string_view name = "a") {
  try {
    return text_of(QuelmManifest::shared([&](const auto& m) { return m.maybe_get_path(name); }));
  } catch (const std::runtime_error& failure) {
    return failure.what();
  }
}

TEST(Lookup, FollowsTheOrderOfTablesAndKeys) {
  const struct {
    const char* manifest;
    const char* name;
    const char* path;
  } cases[] = {
      {"[dependencies]\nquelm = '1'\nquelm_render = false", "quelm_render", "quelm_render"},
      {"[dependencies.quelm]\n[dev-dependencies.quelm_render]", "quelm_render", "::quelm::render"},
      {"dependencies = { quelm = {} }", "plyset", "::quelm"},
      {"dependencies.quelm.workspace = true", "quelm-a-b", "::quelm::a_b"},
      {"dependencies = 1\n[dev-dependencies]\na-b = '1'", "a-b", "a_b"},
      {"[dependencies]\na-b = '1'\nA_B = '1'", "a_b", "nothing"},
      {"[dependencies]\na_b = '1'", "a-b", "nothing"},
      {"[[dependencies]]\na = '1'", "a", "nothing"},
      {"[build-dependencies.a]\n[target.x.dependencies.a]\n[workspace.dependencies.a]", "a",
       "nothing"},
      {"[dependencies.quelm]", "quelm_", "called `Option::unwrap()` on a `None` value"},
  };
  // Within one table the name's own key beats `quelm`, but `quelm` in `dependencies` beats the
  // name's own key in `dev-dependencies`. Under `quelm` the prefix is cut off: `quelm_render`
  // gives `::quelm::render`, and `quelm_` leaves nothing to name, which is a failure. Hyphens in a
  // listed key are kept for the comparison, so `a_b` does not find `a-b`.
  for (const auto& [manifest, name, path] : cases) {
    const Package package(manifest);
    EXPECT_EQ(lookup(name), path) << manifest;
  }
}

TEST(Lookup, GetPathFallsBackToTheUnderscoredName) {
  const Package package(kListsNothing);
  EXPECT_EQ(text_of(QuelmManifest::shared([](const auto& m) { return m.get_path("a-b"); })), "a_b");
}

TEST(ParseStr, TakesExactlyOneValue) {
  EXPECT_EQ(text_of(QuelmManifest::try_parse_str<Path>("::a::b<C>")), "::a::b<C>");
  for (const char* text : {"", "a b", "a::", "(", "fn"}) {
    EXPECT_FALSE(QuelmManifest::try_parse_str<Path>(text)) << text;
  }
  // This text is a valid `Path`, but a segment ends before the `::`.
  EXPECT_FALSE(QuelmManifest::try_parse_str<PathSegment>("a::b"));
}

// These tests change a file but keep its time, which shows whether it was read again.

TEST(Cache, ReadsAgainOnlyWhenTheTimeDiffersInAnyWay) {
  // Any difference counts, not just a later time: one second or nanosecond more, one second less,
  // or a time before the epoch. The last write in the loop reuses `other`, which shows that the
  // entry took over the new time.
  for (const ModifiedTime other : {ModifiedTime{1001, 0}, {1000, 1}, {999, 0}, {-1, 0}}) {
    const Package package(kListsA);
    EXPECT_EQ(lookup(), "a");
    package.write(kListsNothing);
    EXPECT_EQ(lookup(), "a");
    package.write(kListsNothing, other);
    EXPECT_EQ(lookup(), "nothing");
    package.write(kListsA, other);
    EXPECT_EQ(lookup(), "nothing");
  }
}

TEST(Cache, KeysCompareByComponents) {
  const Package package(kListsA);
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(package.directory);
  std::filesystem::create_directory("sub");
  // Fills the cache under `first`, swaps the text but keeps the time, then looks up under
  // `second`. The answer is still "a" only if both names share an entry. A new second per call
  // keeps entries of earlier calls from matching.
  const auto cached_under = [&](const std::string& first, const std::string& second) {
    static std::int64_t seconds = 0;
    package.write(kListsA, {++seconds, 0});
    set_manifest_dir(first);
    EXPECT_EQ(lookup(), "a");
    package.write(kListsNothing, {seconds, 0});
    set_manifest_dir(second);
    return lookup() == "a";
  };

  EXPECT_TRUE(cached_under(package.directory, "/" + package.directory + "//"));
  EXPECT_TRUE(cached_under(package.directory, "/." + package.directory + "/././."));
  EXPECT_TRUE(cached_under(".", ".//."));
  // These names reach the same directory but are different keys: an empty path is not `.`, and
  // `..` is not resolved.
  EXPECT_FALSE(cached_under(".", ""));
  EXPECT_FALSE(cached_under("", "sub/.."));
  // Must come before `package` goes out of scope and removes the directory the process stands in.
  std::filesystem::current_path(previous);
}

TEST(Cache, AFailureLeavesNoEntryAndALaterCallWorks) {
  const Package package("[");
  // The three writes here share one time, so an entry left by a failure would be taken for the
  // next text.
  EXPECT_EQ(lookup(), "Failed to parse cargo manifest: " + package.manifest());
  package.write("# \xFF");
  EXPECT_EQ(lookup(), "Unable to read cargo manifest: " + package.manifest());
  package.write(kListsA);
  EXPECT_EQ(lookup(), "a");

  std::filesystem::remove(package.manifest());
  EXPECT_EQ(lookup(), "Cargo manifest does not exist at path " + package.manifest());
  // A directory passes the check for existence but cannot be read as a file.
  std::filesystem::create_directory(package.manifest());
  EXPECT_EQ(lookup(), "Unable to read cargo manifest: " + package.manifest());
  unsetenv("CARGO_MANIFEST_DIR");
  EXPECT_EQ(lookup(), "CARGO_MANIFEST_DIR is not defined.");
}

TEST(Cache, AFailingCallbackReleasesTheLock) {
  const Package package("[dependencies.quelm]");
  EXPECT_EQ(lookup("quelm_"), "called `Option::unwrap()` on a `None` value");
  package.write(kListsA, {2000, 0});
  // The new time forces another read; a lock still held by the failed callback would hang the test
  // here.
  EXPECT_EQ(lookup(), "a");
}

TEST(Messages, ShowAPathAsRustDoes) {
  const std::pair<const char*, std::string> cases[] = {
      {"/none/", "/none"},
      {"/é€😀", "/é€😀"},
      {"/a\xFF\xC0z", "/a��z"},
      {"/\xE2\x82/\xF0\x9F\x98", "/�/�"},                      // cut short
      {"/\xE0\x80\x80/\xED\xA0\x80/\xF4\x90", "/���/���/��"},  // overlong, surrogate, too large
  };
  // No such directories exist, so the message shows the path. A sequence cut short gives one mark,
  // while in `E0 80 80` the second byte is out of range after `E0`, so each byte gets its own.
  for (const auto& [directory, shown] : cases) {
    set_manifest_dir(directory);
    EXPECT_EQ(lookup(), "Cargo manifest does not exist at path " + shown + "/Cargo.toml");
  }
}

// Destroying a `jthread` requests a stop and joins. A caller that keeps the result lets the
// threads run on until its scope ends; one that drops it waits at that statement.
template <class Work>
std::vector<std::jthread> on_eight_threads(const Work& work) {
  std::vector<std::jthread> threads(8);
  for (std::jthread& thread : threads) thread = std::jthread(work);
  return threads;
}

TEST(Concurrency, EachCallbackSeesAWholeManifestWhileTheFileIsReplaced) {
  const std::string lists_both = kListsA + "\ndev-dependencies.b = '1'";
  const Package package(lists_both);
  std::atomic<int> calls = 0;
  // Declared last, so the threads are joined while `calls` and `package` still exist.
  const auto readers = on_eight_threads([&](const std::stop_token& stop) {
    for (; !stop.stop_requested(); ++calls) {
      EXPECT_TRUE(QuelmManifest::shared([](const QuelmManifest& manifest) {
        const bool has_a = manifest.maybe_get_path("a").has_value();
        std::this_thread::yield();
        return has_a == manifest.maybe_get_path("b").has_value();
      }));
    }
  });
  // Goes on past 500 writes until the readers have made 5000 calls, so that the two really
  // overlap.
  for (std::int64_t i = 0; i < 500 || calls < 5000; ++i) {
    package.write(i % 2 == 0 ? kListsNothing : lists_both, {i, 0});
  }
}

TEST(Concurrency, NoWriterRunsWhileAWriteLockBecomesAReadLock) {
  ReadWriteLock lock;
  int value = 0;
  on_eight_threads([&] {
    for (int i = 0; i < 2000; ++i) {
      ReadWriteLock::WriteGuard writing(lock);
      const int written = ++value;
      // Had another writer got in during the change, `value` would have moved on from `written`.
      // This guard is destroyed before `writing`, which by then no longer holds the gate.
      const ReadWriteLock::ReadGuard reading(std::move(writing));
      std::this_thread::yield();
      ASSERT_EQ(value, written);
    }
  });
  EXPECT_EQ(value, 8 * 2000);
}

TEST(Concurrency, CallbacksRunAtTheSameTime) {
  const Package package(kListsA);
  lookup();
  std::atomic<int> inside = 0;
  on_eight_threads([&] {
    QuelmManifest::shared([&](const QuelmManifest&) {
      // No callback returns until eight are inside, so a lock that let them in one by one would
      // hang here.
      for (++inside; inside < 8;) std::this_thread::yield();
      return true;
    });
  });
}

}  // namespace
}  // namespace quelm_macro_utils
