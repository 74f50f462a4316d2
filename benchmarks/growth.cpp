// How the C++ side, from boundary to boundary, grows with the struct and with the number of calls.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>

#include "benchmarks/sample.h"
#include "quelm_plyset_derive/tests/call.h"
#include "rust_syntax/tests/support.h"

namespace {

using quelm_plyset_derive::Call;

// Heap bytes live through the global operators replaced below, then the highest level since the
// peak was last reset. Both count usable block sizes, not requested ones.
double live_bytes = 0;
double peak_bytes = 0;

void per_field(benchmark::State& state) {
  const auto field_count = static_cast<std::size_t>(state.range(0));
  const auto item = rust_syntax::support::tokens_of(sample_struct("S", field_count));
  if (Call(item).failed()) state.SkipWithError("the derive failed");

  // The peak restarts at the current level after the trial call, so the item's tokens and blocks
  // that a first call keeps are left out. From a level of 5,000 to a peak of 25,000, ten fields
  // give 2,000 bytes each.
  const double before = peak_bytes = live_bytes;
  for ([[maybe_unused]] auto iteration : state) Call{item};

  using benchmark::Counter;
  const auto fields = static_cast<double>(field_count);
  state.counters["peak_bytes_per_field"] = (peak_bytes - before) / fields;
  state.counters["time_per_field"] =
      Counter(fields, Counter::kIsIterationInvariantRate | Counter::kInvert);
}
BENCHMARK(per_field)->RangeMultiplier(10)->Range(10, 10'000)->Unit(benchmark::kMicrosecond);

void many_calls(benchmark::State& state) {
  const auto item = rust_syntax::support::tokens_of(sample_struct("S", 8));
  if (Call(item).failed()) state.SkipWithError("the derive failed");

  const double before = live_bytes;
  for ([[maybe_unused]] auto iteration : state) Call{item};
  // The trial call ran before the baseline, so a steady leak of 16 bytes a call would show as
  // about 160,000 here.
  const double kept = live_bytes - before;
  state.counters["bytes_kept"] = kept;
}
BENCHMARK(many_calls)->Iterations(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace

void* operator new(std::size_t size) {
  void* block = std::malloc(size);
  if (block == nullptr) throw std::bad_alloc();
  // Deletion reads the same figure back from the block, so the two cancel without a stored size.
  live_bytes += static_cast<double>(malloc_usable_size(block));
  peak_bytes = std::max(peak_bytes, live_bytes);
  return block;
}

void operator delete(void* block) noexcept {
  live_bytes -= static_cast<double>(malloc_usable_size(block));
  std::free(block);
}

void operator delete(void* block, std::size_t /*size*/) noexcept {
  operator delete(block);
}

BENCHMARK_MAIN();
