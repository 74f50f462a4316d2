#pragma once

#include "plyset_derive_impl/src/model.h"

namespace plyset_derive_impl {

/// The names that the buffer-access templates declare. Each is the usual one, unless that would
/// clash with one of the struct's: then it gives way to a name that the struct uses nowhere.
struct TemplateNames {
  explicit TemplateNames(const Model& model);

  Code lifetime;            ///< `'__`
  Code buffer;              ///< `B`
  Code writer;              ///< `writer`
  Code read_from_reader;    ///< `reader`
  Code create_from_reader;  ///< `reader`, which here shares a scope with the fields' names
};

}  // namespace plyset_derive_impl
