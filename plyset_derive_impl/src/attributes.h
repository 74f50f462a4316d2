#pragma once

// The grammar of `#[shader(...)]`. Each `parse` throws a `SyntaxError` at its first failure.

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "plyset_derive_impl/src/prelude.h"

namespace plyset_derive_impl {

/// The `16` of `align(16)`: a power of two.
struct AlignmentAttr {
  std::uint32_t value;

  static AlignmentAttr parse(Cursor& cursor);
};

/// The `64` of `size(64)`.
struct StaticSizeAttr {
  std::uint32_t value;

  /// Gives nothing where the others would throw, since its caller has another form to try.
  static std::optional<StaticSizeAttr> parse(Cursor& cursor);
};

/// The `64` of `size(64)` or the `runtime` of `size(runtime)`.
struct SizeAttr {
  using Static = StaticSizeAttr;
  struct Runtime {};

  std::variant<Static, Runtime> form;

  static SizeAttr parse(Cursor& cursor);
};

/// One item: `align(...)` or `size(...)`.
struct ShaderAttr {
  using Align = AlignmentAttr;
  using Size = SizeAttr;

  std::variant<Align, Size> form;
  Span value_span;
  std::optional<Span> leftover;  ///< The first token after the value, inside the parentheses.

  static ShaderAttr parse(Cursor& cursor);
};

/// The items of one attribute, in source order.
struct ShaderAttrList {
  std::vector<ShaderAttr> items;

  static ShaderAttrList parse(Cursor cursor);
};

}  // namespace plyset_derive_impl
