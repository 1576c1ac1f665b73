// A 100 MB body from a loopback server, through http_request_winhttp and,
// for comparison, through the curl program writing to /dev/null.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <memory>
#include <string>

#include "support/loopback_server.h"
#include "web/http_winhttp.h"

extern char** environ;

namespace {

constexpr std::size_t body_size = std::size_t{100} << 20;

LoopbackServer& server() {
  static LoopbackServer instance([] {
    Response response;
    response.shared_body = std::make_shared<const std::string>(body_size, 'x');
    return always(response);
  }());
  return instance;
}

// Both the text and the body bytes, as a caller asking for every output gets them.
bool download(const std::string& url) {
  ByteSet body;
  WinHttpRequestOptions options;
  options.body_bytes = &body;
  const GbkText text = http_request_winhttp(url, options);
  benchmark::DoNotOptimize(text.data());
  return body.size() == body_size && text.size() == body_size;
}

void BM_HttpRequestWinHttp(benchmark::State& state) {
  const std::string url = server().url("/big");
  download(url);  // the process's first large buffers pay for setting up huge pages; not measured
  for (auto _ : state) {
    if (!download(url)) state.SkipWithError("short body");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body_size));
}

void BM_CurlProgram(benchmark::State& state) {
  const std::string url = server().url("/big");
  std::string arguments[] = {"curl", "-s", "-o", "/dev/null", url};
  char* argv[] = {arguments[0].data(), arguments[1].data(), arguments[2].data(),
                  arguments[3].data(), arguments[4].data(), nullptr};
  for (auto _ : state) {
    pid_t child = 0;
    int status = 0;
    if (posix_spawnp(&child, "curl", nullptr, nullptr, argv, environ) != 0 ||
        waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("curl failed");
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body_size));
}

// The machine's load varies; the median of several repetitions is the figure to compare.
BENCHMARK(BM_HttpRequestWinHttp)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10)
    ->Repetitions(5);
BENCHMARK(BM_CurlProgram)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10)->Repetitions(5);

}  // namespace

BENCHMARK_MAIN();
