#include <benchmark/benchmark.h>
#include <iconv.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "platform/runtime/code_page.h"
#include "web/regex/execution_budget.h"
#include "web/regex/regex_object.h"

namespace {

// Page-like GBK text of about that many bytes: tags, ASCII words and Chinese text.
GbkText page_text(std::size_t bytes) {
  const GbkText line = utf8_to_gbk("<div class=\"item\">澜舟充值中心 item 42 服务开通</div>\n");
  GbkText text;
  while (text.size() < bytes) text += line;
  return text;
}
const GbkText& page_subject() {
  static const GbkText subject = page_text(1u << 20);
  return subject;
}
const GbkText& large_page_subject() {
  static const GbkText subject = page_text(16u << 20);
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

// 16 MB: the subject's conversion to UTF-16 and back, as an execution and a
// position query do it, beside the yardstick of one bare iconv call over the
// same bytes (the C library's own rate, measured in the same run).
void BM_ConvertSubjectToUtf16(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(gbk_to_utf16(large_page_subject()));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * large_page_subject().size()));
}
void BM_ConvertSubjectBackToGbk(benchmark::State& state) {
  const std::u16string units = gbk_to_utf16(large_page_subject());
  for (auto _ : state) benchmark::DoNotOptimize(utf16_to_gbk(units));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * large_page_subject().size()));
}
void BM_YardstickBareIconv(benchmark::State& state) {
  const GbkText& text = large_page_subject();
  std::string out(text.size() * 2, '\0');
  iconv_t cd = iconv_open("UTF-16LE", "CP936");
  for (auto _ : state) {
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    auto* in = const_cast<char*>(text.data());
    std::size_t in_left = text.size();
    char* dst = out.data();
    std::size_t dst_left = out.size();
    iconv(cd, &in, &in_left, &dst, &dst_left);
    benchmark::DoNotOptimize(out.data());
  }
  iconv_close(cd);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
void BM_ExecuteNoMatch16MB(benchmark::State& state) {
  execute(state, large_page_subject(), "<meta.+?charset=[^\\w]?([-\\w]+)");
}

double thread_cpu_seconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// An empty match at every one of 16 M places, each kept with its group: the
// execution must give up at its CPU budget (plus one check interval), however
// the kept list grows. budget_ratio: the CPU time of one execution over the budget.
void BM_BudgetWithManyKeptMatches(benchmark::State& state) {
  static const GbkText subject(16u << 20, 'a');
  bool executed = false;
  double worst = 0;
  for (auto _ : state) {
    const double start = thread_cpu_seconds();
    RegexObject regex;
    executed = regex.regex_execute("()", subject);
    worst = std::max(worst, thread_cpu_seconds() - start);
  }
  state.counters["executed"] = executed ? 1 : 0;
  state.counters["budget_ratio"] =
      worst / std::chrono::duration<double>(ExecutionBudget::default_cpu_time).count();
}

BENCHMARK(BM_ExecuteNoMatch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExecuteManyMatches)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExecuteChineseRuns)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunawayNestedRepeat)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_RunawayAnchoredRepeat)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_RunawayQuadraticScan)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_RunawayBackReference)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_ConvertSubjectToUtf16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertSubjectBackToGbk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YardstickBareIconv)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExecuteNoMatch16MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BudgetWithManyKeptMatches)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
