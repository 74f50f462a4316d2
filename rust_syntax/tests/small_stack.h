#pragma once

#include <gtest/gtest.h>
#include <pthread.h>

namespace rust_syntax::support {

/// Runs `work` on a thread with the 2 MiB stack that Rust gives its threads.
template <class Work>
void on_small_stack(Work work) {
  const auto run = [](void* erased) -> void* {
    (*static_cast<Work*>(erased))();
    return nullptr;
  };
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, std::size_t{2} << 20);
  pthread_t thread{};
  ASSERT_EQ(pthread_create(&thread, &attributes, run, &work), 0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);
}

}  // namespace rust_syntax::support
