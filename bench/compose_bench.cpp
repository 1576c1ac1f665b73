// One page composition from the grid lookups to the preview box: texts and
// places written into the template, the item picture (served from memory, so
// no network time counts), the off-screen capture into BMP bytes and the
// preview box taking and decoding them. The purchase page should take less
// than a frame (16 ms); the median of the repetitions is the figure to read.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>

#include "app/builtin_base_pictures.h"
#include "app/default_rows.h"
#include "compose/account_template_window.h"
#include "compose/page_composition.h"
#include "compose/purchase_template_window.h"
#include "compose/template_pictures.h"
#include "platform/grid/page_grid.h"
#include "platform/ui/advanced_grid.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/picture_memory.h"
#include "platform/ui/resource_bytes.h"
#include "platform/ui/window_capture.h"

namespace {

QApplication& application() {
  static int argc = 1;
  static char name[] = "compose_bench";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  keep_freed_picture_memory();  // as the program's start does
  static QApplication app(argc, argv);
  return app;
}

struct Page {
  AdvancedGrid grid{nullptr, QRect(0, 0, 248, 408), page_grid_definition()};
  PictureBox preview{nullptr, QRect(9, 75, 600, 400)};
  ByteSet item_picture;
  CompositionServices services{[] { QCoreApplication::processEvents(); },
                               [this](const GbkText&) { return item_picture; }};
};

void purchase_page(benchmark::State& state) {
  application();
  PurchaseTemplateWindow window;
  window.set_base_picture(builtin_service_base_picture());
  Page page;
  fill_service_grid_defaults(page.grid);
  page.item_picture = resource_bytes(purchase_icon_resource);
  for (auto _ : state) {
    compose_purchase_page(window, page.grid, page.services);
    page.preview.set_picture(capture_window_picture(&window));
  }
  state.counters["bytes"] = static_cast<double>(page.preview.picture().size());
}

void account_page(benchmark::State& state) {
  application();
  AccountTemplateWindow window;
  window.set_base_picture(builtin_account_base_picture());
  Page page;
  fill_account_grid_defaults(page.grid);
  page.item_picture = resource_bytes(avatar_placeholder_resource);
  for (auto _ : state) {
    compose_account_page(window, page.grid, page.services);
    page.preview.set_picture(capture_window_picture(&window));
  }
  state.counters["bytes"] = static_cast<double>(page.preview.picture().size());
}

BENCHMARK(purchase_page)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(account_page)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
