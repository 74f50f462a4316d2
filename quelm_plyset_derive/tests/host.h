#pragma once

// Plays the Rust side of the boundary, for the tests, fuzzers and benchmarks.

#include <vector>

#include "quelm_plyset_derive/src/boundary.h"
#include "rust_syntax/src/tokens.h"

namespace quelm_plyset_derive::host {

/// `tokens` as they cross the boundary; their texts are borrowed.
inline std::vector<InputToken> flatten(const rust_syntax::TokenStream& tokens) {
  using namespace rust_syntax;
  constexpr Kind kGroups[] = {Kind::Parenthesis, Kind::Brace, Kind::Bracket, Kind::Invisible};
  std::vector<InputToken> input;
  for (const Token& token : tokens) {
    const Kind kinds[] = {Kind::Ident,
                          token.spacing == Spacing::Joint ? Kind::JointPunct : Kind::Punct,
                          Kind::Literal, kGroups[static_cast<int>(token.delimiter)], Kind::Close};
    const std::string_view text = tokens.text(token);
    input.push_back({.kind = kinds[static_cast<int>(token.kind)],
                     .span = static_cast<std::uint32_t>(token.span),
                     .open_span = static_cast<std::uint32_t>(token.open_span),
                     .origin = static_cast<std::uint32_t>(token.origin),
                     .text = {text.data(), text.size()}});
  }
  return input;
}

/// One call of the derive, whose result is released at the end of its scope.
struct Call : Expansion {
  explicit Call(const std::vector<InputToken>& item)
      : Expansion(quelm_plyset_expand({item.data(), item.size()})) {}
  ~Call() { quelm_plyset_release(storage); }
  Call(const Call&) = delete;
  Call& operator=(const Call&) = delete;
};

}  // namespace quelm_plyset_derive::host
