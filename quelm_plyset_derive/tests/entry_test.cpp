/*
 * Runs the derive through `Call`, as the Rust side does, and checks the runtime path, the order of
 * failures, calls from several threads and reloading as a shared library. `outcome` turns source
 * into tokens, makes the call and gives back text, whether that is generated code or a failure
 * message.
 */
#include <dlfcn.h>
#include <gmock/gmock.h>

#include <thread>

#include "quelm_macro_utils/tests/package.h"
#include "quelm_plyset_derive/tests/call.h"
#include "rust_syntax/tests/support.h"

namespace quelm_plyset_derive {
namespace {

using namespace rust_syntax::support;
using quelm_macro_utils::Package;
using testing::HasSubstr;

constexpr const char* kItem = "struct S { a: A }";

/// The output of one call across the boundary, or the message of its failure.
std::string outcome(std::string_view source) {
  const rust_syntax::TokenStream item = tokens_of(source);
  const Call call(item);
  // Both returns build their string before `call` is destroyed, which frees the bytes.
  if (call.failed()) return {call.failure.begin(), call.failure.end()};
  // `Original` ops hold only an origin, so `item` is needed to turn them back into tokens.
  return spelled(unpack({call.code.data, call.code.size}, item));
}

TEST(Entry, ReachesTheRuntimeByThePathThatTheManifestGives) {
  const std::string render = "quelm_render::render_resource::plyset";
  const std::string umbrella = "quelm::render::render_resource::plyset";
  // `dependencies` comes before `dev-dependencies`, so `quelm` in the former wins in the second
  // case. A listed `plyset` does not stop the search for `quelm_render`, as the third shows.
  // `build-dependencies` is not consulted, which leaves the plain `plyset`.
  const std::pair<const char*, std::string> cases[] = {
      {"[dependencies.quelm]\n[dependencies.quelm_render]", render},
      {"[dependencies.quelm]\n[dev-dependencies.quelm_render]", umbrella},
      {"[dependencies.plyset]\n[dev-dependencies.quelm_render]", render},
      {"[dev-dependencies.quelm]", umbrella},
      {"[dependencies.plyset]", "plyset"},
      {"[build-dependencies.quelm]", "plyset"},
  };
  for (const auto& [manifest, root] : cases) {
    const Package package(manifest);
    EXPECT_THAT(outcome(kItem), HasSubstr(spelled("impl " + root + "::private::ShaderType for S")));
  }
}

TEST(Entry, ParsesFirstThenReadsTheManifestAndOnlyThenGenerates) {
  unsetenv("CARGO_MANIFEST_DIR");
  // The stray `x` is reported although the variable is unset, so parsing comes before the
  // manifest. The enum parses, and fails first for want of a manifest, then in the generator once
  // there is one.
  EXPECT_EQ(outcome("struct S {} x"), spelled(R"(::core::compile_error!{"unexpected token"})"));
  EXPECT_EQ(outcome("enum E {}"), "CARGO_MANIFEST_DIR is not defined.");
  const Package package("");
  EXPECT_THAT(outcome("enum E {}"), HasSubstr("Only non empty structs"));
}

TEST(Concurrency, CallsOnManyThreadsGiveTheSameOutput) {
  const Package package("");
  // No other test uses these attributes, so the threads also race to lex their templates.
  const char* item =
      "struct S { #[shader(align(4), size(4))] a: A, #[shader(size(runtime))] b: B }";
  std::vector<std::string> outputs(8);
  {
    std::vector<std::jthread> threads(outputs.size());
    for (std::size_t i = 0; i < threads.size(); ++i) {
      // `i` is captured by value and each thread writes only its own element, so no lock is
      // needed. The inner scope joins the threads before the outputs are read.
      threads[i] = std::jthread([&, i] { outputs[i] = outcome(item); });
    }
  }
  EXPECT_THAT(outputs, testing::Each(AllOf(HasSubstr("CalculateSizeFor for S"), outcome(item))));
}

// Under AddressSanitizer this also shows that unloading leaves no memory behind.
TEST(Library, CanBeUnloadedAndLoadedAgainWithAnEmptyCache) {
  const Package package("");
  const rust_syntax::TokenStream item = tokens_of(kItem);
  const auto load_and_expand = [&] {
    void* library = dlopen(LOADABLE, RTLD_NOW);
    if (library == nullptr) throw std::runtime_error(dlerror());
    using Expands = bool (*)(const rust_syntax::TokenStream*);
    const bool expanded = reinterpret_cast<Expands>(dlsym(library, "expands"))(&item);
    dlclose(library);
    return expanded;
  };
  EXPECT_TRUE(load_and_expand());
  package.write("not TOML, but with the same time");
  // A cache that outlived `dlclose` would still match by time and succeed; failure shows that the
  // file was read anew.
  EXPECT_FALSE(load_and_expand());
  package.write("");
  EXPECT_TRUE(load_and_expand());
}

}  // namespace
}  // namespace quelm_plyset_derive
