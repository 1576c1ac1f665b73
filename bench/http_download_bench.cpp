// A 100 MB body from a loopback server, through http_request_winhttp and, for
// comparison, through a minimal libcurl loop that keeps the body in memory
// (the like-for-like yardstick) and through the curl program writing to
// /dev/null (which keeps nothing).
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <memory>
#include <string>

#include "support/loopback_server.h"
#include "web/http/http_winhttp.h"
#include "web/http/large_buffer.h"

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

// What a plain libcurl program does to keep a body: one easy handle per
// download, each piece appended to a string. Beyond that minimal form, a
// careful program reserves the length the answer announces once it is known,
// and may also ask for huge pages for that room, as our client does.
enum class Room { grown, reserved, reserved_in_huge_pages };

struct KeptBody {
  CURL* curl;
  Room room;
  std::string bytes;
};

std::size_t keep_piece(char* data, std::size_t size, std::size_t count, void* kept_body) {
  auto& kept = *static_cast<KeptBody*>(kept_body);
  curl_off_t length = -1;
  if (kept.room != Room::grown && kept.bytes.empty() &&
      curl_easy_getinfo(kept.curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK && length > 0) {
    if (kept.room == Room::reserved) kept.bytes.reserve(static_cast<std::size_t>(length));
    if (kept.room == Room::reserved_in_huge_pages)
      reserve_large(kept.bytes, static_cast<std::size_t>(length));
  }
  kept.bytes.append(data, size * count);
  return size * count;
}

bool libcurl_download(const std::string& url, Room room) {
  KeptBody kept{curl_easy_init(), room, {}};
  curl_easy_setopt(kept.curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(kept.curl, CURLOPT_WRITEFUNCTION, keep_piece);
  curl_easy_setopt(kept.curl, CURLOPT_WRITEDATA, &kept);
  const CURLcode code = curl_easy_perform(kept.curl);
  curl_easy_cleanup(kept.curl);
  benchmark::DoNotOptimize(kept.bytes.data());
  return code == CURLE_OK && kept.bytes.size() == body_size;
}

// Argument: the Room.
void BM_LibcurlKeepingTheBody(benchmark::State& state) {
  const std::string url = server().url("/big");
  const auto room = static_cast<Room>(state.range(0));
  libcurl_download(url, room);
  for (auto _ : state) {
    if (!libcurl_download(url, room)) state.SkipWithError("short body");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body_size));
}

// Ours against the yardstick (the libcurl loop with its room reserved in huge
// pages) in pairs, the order flipped every pair, so that the machine's load
// weighs on both alike: the time is ours, the counter the median ratio's input.
void BM_PairedWithYardstick(benchmark::State& state) {
  const std::string url = server().url("/big");
  download(url);
  libcurl_download(url, Room::reserved_in_huge_pages);
  using Clock = std::chrono::steady_clock;
  const auto timed = [](auto run) {
    const Clock::time_point start = Clock::now();
    const bool ok = run();
    return ok ? std::chrono::duration<double>(Clock::now() - start).count() : -1.0;
  };
  static int pair = 0;
  for (auto _ : state) {
    double ours = 0;
    double yardstick = 0;
    const auto run_ours = [&] { ours = timed([&] { return download(url); }); };
    const auto run_yardstick = [&] {
      yardstick = timed([&] { return libcurl_download(url, Room::reserved_in_huge_pages); });
    };
    if (pair++ % 2 == 0) {
      run_ours();
      run_yardstick();
    } else {
      run_yardstick();
      run_ours();
    }
    if (ours < 0 || yardstick < 0) {
      state.SkipWithError("short body");
      break;
    }
    state.SetIterationTime(ours);
    state.counters["yardstick_ms"] = yardstick * 1e3;
    state.counters["ratio"] = ours / yardstick;
  }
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
BENCHMARK(BM_LibcurlKeepingTheBody)
    ->ArgName("room")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10)
    ->Repetitions(5);
BENCHMARK(BM_PairedWithYardstick)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(21)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_CurlProgram)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10)->Repetitions(5);

}  // namespace

BENCHMARK_MAIN();
