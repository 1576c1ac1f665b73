// The escape decoder over a large service answer: time, and the most memory
// held at once during one call, as a multiple of the answer's size, for the
// service's JSON-like answers and for answers of hex digits or GBK text only.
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

// About `size` bytes of hex digits, with no other character: no piece of it
// is plain text that the literal or unescape could not read on.
GbkText hex_digits(std::size_t size) {
  GbkText text;
  text.reserve(size);
  while (text.size() < size) text += "0123456789abcdefABCDEF";
  return text;
}

// About `size` bytes of GBK text, every character two bytes above 0x80.
GbkText gbk_text(std::size_t size) {
  GbkText text;
  text.reserve(size);
  while (text.size() < size) text += "\xB7\xFE\xCE\xF1\xBF\xAA\xCD\xA8\xD6\xD0\xCE\xC4";  // 服务开通中文
  return text;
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

void BM_DecodeHexDigits(benchmark::State& state) { decode(state, hex_digits(megabytes(state))); }

void BM_DecodeGbkText(benchmark::State& state) { decode(state, gbk_text(megabytes(state))); }

// The time per byte and the memory factor should not grow with the answer.
BENCHMARK(BM_DecodeLargeAnswer)
    ->Arg(1)
    ->Arg(10)
    ->Arg(128)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();
BENCHMARK(BM_DecodeUnreadableAnswer)->Arg(10)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
// Classes of answer with no plain ASCII character to cut the evaluation at.
BENCHMARK(BM_DecodeHexDigits)->Arg(1)->Arg(32)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_DecodeGbkText)->Arg(1)->Arg(32)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
