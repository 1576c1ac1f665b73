// The escape decoder over a large service answer: time, and the most memory
// held at once during one call, as a multiple of the answer's size.
#include <benchmark/benchmark.h>

#include "allocation_meter.h"
#include "web/query/json_escapes.h"

namespace {

// About `size` bytes of the service's answer: list entries whose Chinese texts
// come as \u escapes and whose links have escaped slashes.
GbkText service_answer(std::size_t size) {
  const GbkText entry =
      "{\"id\":\"42\",\"title\":\"\\u670d\\u52a1\\u5f00\\u901a\",\"content\":\"http:\\/\\/img.example\\/"
      "pic\\/a%2Fb.png\",\"note\":\"it's \\\"quoted\\\"\"},\r\n";
  GbkText answer = "{\"list\":[";
  while (answer.size() < size) answer += entry;
  return answer + "]}";
}

void decode(benchmark::State& state, const GbkText& answer) {
  double peak_ratio = 0;
  for (auto _ : state) {
    const std::size_t before = allocation_meter::held.load();
    allocation_meter::reset_peak();
    GbkText decoded = decode_json_escapes(answer);
    peak_ratio =
        static_cast<double>(allocation_meter::peak_since(before)) / static_cast<double>(answer.size());
    benchmark::DoNotOptimize(decoded.data());
  }
  state.counters["peak_memory_per_answer_byte"] = peak_ratio;
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * answer.size()));
}

std::size_t megabytes(const benchmark::State& state) {
  return static_cast<std::size_t>(state.range(0)) << 20;
}

void BM_DecodeLargeAnswer(benchmark::State& state) { decode(state, service_answer(megabytes(state))); }

// A lone line feed at the end: the literal does not compile, and the bytes
// read as UTF-16 are the result.
void BM_DecodeUnreadableAnswer(benchmark::State& state) {
  decode(state, service_answer(megabytes(state)) + "\n");
}

// The time per byte and the memory factor should not grow with the answer.
BENCHMARK(BM_DecodeLargeAnswer)
    ->Arg(1)
    ->Arg(10)
    ->Arg(128)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();
BENCHMARK(BM_DecodeUnreadableAnswer)->Arg(10)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
