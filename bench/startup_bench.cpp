// Start-up against Qt's own floor, timed from outside both programs. Each
// repetition is one round of two starts, in turns (the order flips every
// round, so a drift of the machine's load weighs on both alike):
//
// - the floor: qt_floor_window, the least a Qt Widgets program does to map and
//   paint one 900 × 550 window; painted = the first rectangle drawn in its
//   window after the window was mapped;
// - ours: the real page-mockup; painted = the first rectangle drawn over the
//   preview box after which the box no longer shows one flat colour, that is
//   the first composed page on the screen.
//
// Both are watched on the X screen (screen_watch.h): the clock starts just
// before the process is spawned and stops when the X server reports the
// drawing, so exec, dynamic loading, the connection to the display, the
// program's start-up and the paint all count, for both the same way. Each
// process is killed once painted. The benchmark's time is ours; the counters
// give the floor's, the windows' mapping and the ratio of the round, whose
// median over the rounds is the figure to quote, with the load average beside
// it. Run it under an X server without a compositor (scripts/bench.sh: Xvfb).
//
// Two services: one that is unreachable (a closed loopback port: every query
// fails at once) and a loopback stand-in that answers each page's query with a
// link to a picture it serves itself, as the maker's service would.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/builtin_base_pictures.h"
#include "platform/runtime/code_page.h"
#include "process_run.h"
#include "screen_watch.h"
#include "support/loopback_server.h"
#include "web/query/web_content_query.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int window_width = 900;
constexpr int window_height = 550;
// The preview box's client area in the main window: the box at (9, 75),
// 600 × 400, inside its one-pixel border.
constexpr ScreenRect preview_client{10, 76, 598, 398};
constexpr auto start_limit = std::chrono::seconds(30);

// The program to start: the one built beside this benchmark, or another build
// given with --program=PATH (to compare two builds in one run).
std::string& program_path() {
  static std::string path = PAGE_MOCKUP_PROGRAM;
  return path;
}

struct StartTimes {
  double mapped_ms = 0;
  double painted_ms = 0;
  double cpu_ms = 0;  // the whole process until it was killed
  bool painted = false;
};

double ms_since(Clock::time_point start, Clock::time_point at) {
  return std::chrono::duration<double, std::milli>(at - start).count();
}

bool one_flat_colour(const std::vector<std::uint32_t>& pixels) {
  const auto first = pixels.empty() ? 0U : pixels.front() & 0xFFFFFFU;
  return std::all_of(pixels.begin(), pixels.end(),
                     [first](std::uint32_t p) { return (p & 0xFFFFFFU) == first; });
}

// Starts the program and waits until its window, or with watch_preview its
// preview, is painted on the screen; then ends it.
StartTimes time_start(ScreenWatch& screen, const std::vector<std::string>& command,
                      const std::vector<std::string>& environment, bool watch_preview) {
  screen.skip_pending();
  StartTimes times;
  const Clock::time_point start = Clock::now();
  const pid_t child = spawn_process(command, environment);
  std::optional<ScreenRect> window;
  while (child > 0 && !times.painted) {
    const std::optional<ScreenEvent> event = screen.next(start + start_limit);
    if (!event) break;
    if (event->kind == ScreenEvent::mapped) {
      if (!window && event->rect.width == window_width && event->rect.height == window_height) {
        window = event->rect;
        times.mapped_ms = ms_since(start, event->at);
      }
      continue;
    }
    if (!window) continue;
    if (!watch_preview) {
      times.painted = event->rect.overlaps(*window);
    } else {
      const ScreenRect preview{window->left + preview_client.left, window->top + preview_client.top,
                               preview_client.width, preview_client.height};
      times.painted = event->rect.overlaps(preview) && !one_flat_colour(screen.pixels(preview));
    }
    if (times.painted) times.painted_ms = ms_since(start, event->at);
  }
  times.cpu_ms = end_process(child).cpu_ms;
  return times;
}

std::string beside_this_program(const char* name) {
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  return self.substr(0, self.rfind('/') + 1) + name;
}

double load_average() {
  double one_minute = 0;
  std::ifstream("/proc/loadavg") >> one_minute;
  return one_minute;
}

void rounds_against_floor(benchmark::State& state, const std::string& service) {
  static ScreenWatch screen;  // one connection to the display for every round
  if (!screen.ready()) {
    state.SkipWithError("no X display with the DAMAGE extension");
    return;
  }
  const std::vector<std::string> floor_command = {beside_this_program("qt_floor_window")};
  const std::vector<std::string> program_command = {program_path()};
  const std::vector<std::string> environment = {std::string(web_service_host_variable) + "=" + service};
  static int round = 0;
  for (auto _ : state) {
    StartTimes floor;
    StartTimes ours;
    if (round++ % 2 == 0) {
      floor = time_start(screen, floor_command, {}, false);
      ours = time_start(screen, program_command, environment, true);
    } else {
      ours = time_start(screen, program_command, environment, true);
      floor = time_start(screen, floor_command, {}, false);
    }
    if (!floor.painted || !ours.painted) {
      state.SkipWithError(floor.painted ? "the program painted no preview" : "the floor painted no window");
      break;
    }
    state.SetIterationTime(ours.painted_ms / 1e3);
    state.counters["ratio"] = ours.painted_ms / floor.painted_ms;
    state.counters["floor_ms"] = floor.painted_ms;
    state.counters["mapped_ms"] = ours.mapped_ms;
    state.counters["floor_mapped_ms"] = floor.mapped_ms;
    state.counters["process_cpu_ms"] = ours.cpu_ms;
    state.counters["floor_cpu_ms"] = floor.cpu_ms;
    state.counters["load"] = load_average();
  }
}

void service_unreachable(benchmark::State& state) {
  rounds_against_floor(state, "127.0.0.1:" + std::to_string(unused_loopback_port()));
}

// Each page's query gets an escaped link back to this server; the pictures are
// the built-in ones, so the downloads are of their real size.
Response loopback_answer(const LoopbackServer& server, const RecordedRequest& request) {
  const std::pair<const char*, const char*> pages[] = {
      {"服务开通", "/service.png"}, {"我的账户", "/account.png"}, {"游戏充值", "/game.png"}};
  if (request.target.starts_with("/web_api/query.php")) {
    for (const auto& [title, path] : pages) {
      if (request.target.find(utf8_to_gbk(title)) == std::string::npos) continue;
      return Response::text("HTTP/1.1 200 OK", "[{\"id\":\"1\",\"content\":\"http:\\/\\/127.0.0.1:" +
                                                   std::to_string(server.port()) + "\\" + path + "\"}]");
    }
  }
  const ByteSet picture = request.target == "/service.png"   ? builtin_service_base_picture()
                          : request.target == "/account.png" ? builtin_account_base_picture()
                          : request.target == "/game.png"    ? builtin_game_base_picture()
                                                             : ByteSet{};
  if (picture.empty()) return Response::text("HTTP/1.1 404 Not Found", "no such page");
  return Response::text("HTTP/1.1 200 OK", std::string(picture.begin(), picture.end()));
}

void loopback_service(benchmark::State& state) {
  const LoopbackServer* self = nullptr;
  const LoopbackServer server(
      [&self](const RecordedRequest& request) { return loopback_answer(*self, request); });
  self = &server;
  rounds_against_floor(state, server.host_port());
  // Three queries and three pictures per start when the stand-in was really used.
  state.counters["requests_per_start"] =
      static_cast<double>(server.request_count()) / static_cast<double>(state.iterations());
}

double lowest(const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); }
double highest(const std::vector<double>& values) { return *std::max_element(values.begin(), values.end()); }

BENCHMARK(service_unreachable)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(15)
    ->ComputeStatistics("min", lowest)
    ->ComputeStatistics("max", highest)
    ->ReportAggregatesOnly(true);
BENCHMARK(loopback_service)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(15)
    ->ComputeStatistics("min", lowest)
    ->ComputeStatistics("max", highest)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  constexpr std::string_view program_option = "--program=";
  for (int i = 1; i < argc; ++i) {
    if (!std::string_view(argv[i]).starts_with(program_option)) continue;
    program_path() = argv[i] + program_option.size();
    std::copy(argv + i + 1, argv + argc, argv + i);
    --argc;
    break;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
