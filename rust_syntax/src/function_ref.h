#pragma once

namespace rust_syntax {

template <class Signature>
class FunctionRef;

/// Borrows a lambda. Unlike `std::function` it allocates nothing and needs no heavy header.
template <class Result, class Argument>
class FunctionRef<Result(Argument)> {
 public:
  template <class Lambda>
  FunctionRef(const Lambda& lambda)
      : lambda_(&lambda), call_([](const void* erased, Argument argument) -> Result {
          return (*static_cast<const Lambda*>(erased))(argument);
        }) {}

  Result operator()(Argument argument) const { return call_(lambda_, argument); }

 private:
  const void* lambda_;
  Result (*call_)(const void*, Argument);
};

}  // namespace rust_syntax
