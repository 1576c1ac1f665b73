// An answer with many Set-Cookie lines through http_request_winhttp, with the
// caller's cookies given so that the received ones are merged too. The time
// per line should stay flat as the count doubles; the same count of other
// header lines is the baseline.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "support/loopback_server.h"
#include "web/http/http_winhttp.h"

namespace {

Response answer_with_lines(int count, const std::string& name) {
  std::vector<HeaderLine> headers;
  headers.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i)
    headers.push_back(
        {name, std::to_string(i) + "=v;"});  // short: the whole head must stay under libcurl's limit
  return Response::text("HTTP/1.1 200 OK", "ok", std::move(headers));
}

void run_lines(benchmark::State& state, const std::string& name) {
  const int count = static_cast<int>(state.range(0));
  LoopbackServer server(always(answer_with_lines(count, name)));
  const std::string url = server.url("/");
  for (auto _ : state) {
    GbkText cookies = "a=1; b=2";
    GbkText received;
    GbkText status;
    WinHttpRequestOptions options;
    options.cookies = &cookies;
    options.received_cookies = &received;
    options.status_text = &status;
    if (http_request_winhttp(url, options) != "ok") state.SkipWithError(("no answer: " + status).c_str());
    benchmark::DoNotOptimize(received.data());
  }
  state.SetItemsProcessed(state.iterations() * count);
}

void BM_SetCookieLines(benchmark::State& state) { run_lines(state, "Set-Cookie"); }
void BM_OtherHeaderLines(benchmark::State& state) { run_lines(state, "X-Other"); }

BENCHMARK(BM_SetCookieLines)->Arg(3500)->Arg(7000)->Arg(14000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OtherHeaderLines)->Arg(14000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
