// find_text over mixed GBK text of 1, 2 and 4 MB. The text is full of
// near-misses: "|" starting a character but not the sought text, and the whole
// sought text behind a lead byte, where its "|" is a trail byte (a byte match
// that is no character match). The times should grow in step with the size
// (complexity O(N)).

#include <benchmark/benchmark.h>

#include <string>

#include "platform/runtime/text_commands.h"

namespace {

const std::string sought = "|end\xD6\xD0";  // "|end中"

std::string mixed_text(std::size_t size) {
  static const std::string pieces[] = {"abc ", "\xD6\xD0", "\x81|",        "|x", "\xCE\xC4\xB1\xBE",
                                       "Zy9=", "\xA1\xA1", "\x81" + sought};
  std::string text;
  text.reserve(size + 16);
  for (std::size_t i = 0; text.size() < size; ++i) text += pieces[i % std::size(pieces)];
  return text;
}

void run(benchmark::State& state, bool present, bool ignore_case) {
  const auto size = static_cast<std::size_t>(state.range(0));
  std::string text = mixed_text(size - 64);
  if (present) text += sought;  // near the end, at a character start
  text.resize(size, '.');
  if ((find_text(text, sought, 1, ignore_case) != -1) != present) state.SkipWithError("wrong result");
  for (auto _ : state) benchmark::DoNotOptimize(find_text(text, sought, 1, ignore_case));
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

void BM_FindTextNearEnd(benchmark::State& state) { run(state, true, false); }
void BM_FindTextAbsent(benchmark::State& state) { run(state, false, false); }
void BM_FindTextAbsentIgnoreCase(benchmark::State& state) { run(state, false, true); }

constexpr std::int64_t megabyte = 1 << 20;

BENCHMARK(BM_FindTextNearEnd)->RangeMultiplier(2)->Range(megabyte, 4 * megabyte)->Complexity(benchmark::oN);
BENCHMARK(BM_FindTextAbsent)->RangeMultiplier(2)->Range(megabyte, 4 * megabyte)->Complexity(benchmark::oN);
BENCHMARK(BM_FindTextAbsentIgnoreCase)
    ->RangeMultiplier(2)
    ->Range(megabyte, 4 * megabyte)
    ->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
