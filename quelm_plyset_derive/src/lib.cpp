/*
 * Ties the general derive to the package being compiled. The item is parsed first, then the
 * runtime path is worked out from the shared manifest, and both go to the generator. A
 * `SyntaxError` on the way becomes code that reports it, while other exceptions reach the caller.
 */
#include "quelm_plyset_derive/src/lib.h"

#include "plyset_derive_impl/src/lib.h"
#include "quelm_macro_utils/src/quelm_manifest.h"
#include "rust_syntax/src/derive_input.h"
#include "rust_syntax/src/syntax_error.h"

namespace quelm_plyset_derive {

using quelm_macro_utils::QuelmManifest;
using rust_syntax::Path;

namespace {

/// The result has no leading `::`, even if `path` had.
Path append_path_segment(Path path, std::string_view text) {
  path.leading_colons = false;
  path.segments.push_back(QuelmManifest::parse_str<rust_syntax::PathSegment>(text));
  return path;
}

Path select_runtime_path(const QuelmManifest& manifest) {
  // `quelm_render` takes precedence over a direct `plyset`. If it resolves to `::quelm::render`,
  // the result is `quelm::render::render_resource::plyset`.
  const std::optional<Path> render = manifest.maybe_get_path("quelm_render");
  if (!render) return manifest.get_path("plyset");
  return append_path_segment(append_path_segment(*render, "render_resource"), "plyset");
}

}  // namespace

Path quelm_plyset_path() {
  return QuelmManifest::shared(select_runtime_path);
}

rust_syntax::Code derive_shader_type(const rust_syntax::TokenStream& item) {
  try {
    const auto input = rust_syntax::DeriveInput::parse(item);
    return plyset_derive_impl::derive_shader_type(input, quelm_plyset_path());
  } catch (const rust_syntax::SyntaxError& error) {
    return error.to_compile_error();
  }
}

}  // namespace quelm_plyset_derive
