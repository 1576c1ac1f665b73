// Start-up to the first composed preview, timed from outside the program. Each
// repetition spawns this executable as the program: it makes the application
// and runs the program's whole start-up as main does. The main window's first
// activation composes the service page synchronously, so when start_program
// returns the preview box holds its capture; at that moment the child writes
// the time since its parent spawned it and ends. Process start, the dynamic
// loading of Qt and the connection to the display all count; the end of the
// process does not. Run it under an X server (scripts/bench.sh uses Xvfb):
// the child uses the same platform the program would.
//
// Two services: one that is unreachable (a closed loopback port: every query
// fails at once) and a loopback stand-in that answers each page's query with a
// link to a picture it serves itself, as the maker's service would.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/builtin_base_pictures.h"
#include "app/display_check.h"
#include "app/main_window.h"
#include "app/program_entry.h"
#include "platform/runtime/code_page.h"
#include "platform/ui/picture_box.h"
#include "process_run.h"
#include "support/loopback_server.h"
#include "web/query/web_content_query.h"

namespace {

constexpr std::string_view first_preview_flag = "--first-preview";

std::int64_t monotonic_ns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

bool preview_shown() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* main_window = qobject_cast<MainWindow*>(widget);
    if (main_window != nullptr) return !main_window->preview_picture_box->picture().empty();
  }
  return false;
}

// The child: the program up to its first preview. Exit code 3: no preview.
int run_to_first_preview(int argc, char** argv, std::int64_t spawned_ns) {
  std::string reason;
  if (!display_reachable(reason)) return 2;
  QApplication application(argc, argv);
  start_program();
  const std::int64_t elapsed_ns = monotonic_ns() - spawned_ns;
  if (!preview_shown()) std::_Exit(3);
  std::printf("%lld\n", static_cast<long long>(elapsed_ns));
  std::fflush(stdout);
  std::_Exit(0);  // the rest of the run is not timed
}

void time_first_preview(benchmark::State& state, const std::string& service) {
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::string service_setting = std::string(web_service_host_variable) + "=" + service;
  for (auto _ : state) {
    const ProcessResult result = run_process(
        {self, std::string(first_preview_flag), std::to_string(monotonic_ns())}, {service_setting});
    if (result.exit_code != 0) {
      state.SkipWithError(result.exit_code == 2   ? "no display"
                          : result.exit_code == 3 ? "no preview after start-up"
                                                  : "the program failed");
      break;
    }
    state.SetIterationTime(std::strtod(result.output.c_str(), nullptr) / 1e9);
    state.counters["process_cpu_ms"] = result.cpu_ms;  // the whole child, its quick end included
  }
}

void service_unreachable(benchmark::State& state) {
  time_first_preview(state, "127.0.0.1:" + std::to_string(unused_loopback_port()));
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
  time_first_preview(state, server.host_port());
  // Three queries and three pictures per start when the stand-in was really used.
  state.counters["requests_per_start"] =
      static_cast<double>(server.request_count()) / static_cast<double>(state.iterations());
}

BENCHMARK(service_unreachable)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(loopback_service)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && argv[1] == first_preview_flag)
    return run_to_first_preview(argc, argv, std::atoll(argv[2]));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
