#include <benchmark/benchmark.h>

#include "platform/runtime/code_page.h"
#include "web/regex/regex_object.h"

namespace {

// About 1 MB of page-like GBK text: tags, ASCII words and Chinese text.
const GbkText& page_subject() {
  static const GbkText subject = [] {
    const GbkText line = utf8_to_gbk("<div class=\"item\">澜舟充值中心 item 42 服务开通</div>\n");
    GbkText text;
    while (text.size() < (1u << 20)) text += line;
    return text;
  }();
  return subject;
}

// Reports whether the last execution returned a collection.
void execute(benchmark::State& state, const GbkText& subject, const char* pattern) {
  bool executed = false;
  for (auto _ : state) {
    RegexObject regex;
    executed = regex.regex_execute(pattern, subject);
    benchmark::DoNotOptimize(regex.regex_match_count());
  }
  state.counters["executed"] = executed ? 1 : 0;
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * subject.size()));
}

// The charset search of the HTTP client, which finds nothing in this text.
void BM_ExecuteNoMatch(benchmark::State& state) {
  execute(state, page_subject(), "<meta.+?charset=[^\\w]?([-\\w]+)");
}
// Many matches, each kept with its groups.
void BM_ExecuteManyMatches(benchmark::State& state) { execute(state, page_subject(), "(\\w+)"); }
void BM_ExecuteChineseRuns(benchmark::State& state) { execute(state, page_subject(), "[^<>\\s]+"); }

// Runaway patterns over 1 MB: each execution must give up within its CPU
// budget (the object then returns false) rather than run for minutes.
const GbkText& runs_of_a() {
  static const GbkText subject = [] {
    GbkText text;
    while (text.size() < (1u << 20)) text += std::string(16, 'a') + "x";
    return text;
  }();
  return subject;
}
const GbkText& all_a() {
  static const GbkText subject(1u << 20, 'a');
  return subject;
}
// Exponential at every start: each attempt stays under the engine's step limit.
void BM_RunawayNestedRepeat(benchmark::State& state) { execute(state, runs_of_a(), "(?:(a+)+b)?."); }
// The fuzz corpus's runaway pattern.
void BM_RunawayAnchoredRepeat(benchmark::State& state) { execute(state, runs_of_a(), "(a+)+$"); }
// Quadratic: every start scans the rest of the subject.
void BM_RunawayQuadraticScan(benchmark::State& state) { execute(state, all_a(), "a*[bc]"); }
void BM_RunawayBackReference(benchmark::State& state) { execute(state, all_a(), "(a*)\\1b"); }

BENCHMARK(BM_ExecuteNoMatch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExecuteManyMatches)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExecuteChineseRuns)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunawayNestedRepeat)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_RunawayAnchoredRepeat)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_RunawayQuadraticScan)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_RunawayBackReference)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
