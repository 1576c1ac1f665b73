#include <benchmark/benchmark.h>

#include "platform/runtime/code_page.h"
#include "web/regex_object.h"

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

void execute(benchmark::State& state, const char* pattern) {
  const GbkText& subject = page_subject();
  for (auto _ : state) {
    RegexObject regex;
    benchmark::DoNotOptimize(regex.regex_execute(pattern, subject));
    benchmark::DoNotOptimize(regex.regex_match_count());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * subject.size()));
}

// The charset search of the HTTP client, which finds nothing in this text.
void BM_ExecuteNoMatch(benchmark::State& state) { execute(state, "<meta.+?charset=[^\\w]?([-\\w]+)"); }
// Many matches, each kept with its groups.
void BM_ExecuteManyMatches(benchmark::State& state) { execute(state, "(\\w+)"); }
void BM_ExecuteChineseRuns(benchmark::State& state) { execute(state, "[^<>\\s]+"); }

BENCHMARK(BM_ExecuteNoMatch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExecuteManyMatches)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExecuteChineseRuns)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
