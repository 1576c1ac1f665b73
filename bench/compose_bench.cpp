// One page composition from the grid lookups to the preview box: texts and
// places written into the template, the item picture (served from memory, so
// no network time counts), the off-screen capture into BMP bytes and the
// preview box taking and decoding them. The purchase page should take less
// than a frame (16 ms); the median of the repetitions is the figure to read.
// A page of the most rows a grid holds (2^20, one column, as an imported file
// can make it) should compose in well under half a second, although none of
// its keys is found and every lookup walks all rows.

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <string>

#include "app/builtin_base_pictures.h"
#include "app/default_rows.h"
#include "compose/account_template_window.h"
#include "compose/purchase_template_window.h"
#include "compose/template_pictures.h"
#include "compose_fixture.h"
#include "platform/ui/resource_bytes.h"
#include "platform/ui/window_capture.h"

namespace {

// The default avatar link asks for the 100-pixel size.
ByteSet avatar_of_100_pixels() {
  const QImage avatar =
      QImage(avatar_placeholder_resource).scaled(100, 100, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  avatar.save(&buffer, "PNG");
  return ByteSet(png.begin(), png.end());
}

void purchase_page(benchmark::State& state) {
  bench_application();
  PurchaseTemplateWindow window;
  window.set_base_picture(builtin_service_base_picture());
  BenchPage page;
  fill_service_grid_defaults(page.grid);
  page.item_picture = resource_bytes(purchase_icon_resource);
  for (auto _ : state) {
    compose_purchase_page(window, page.grid, page.services);
    page.preview.set_picture(capture_window_picture(&window));
  }
  state.counters["bytes"] = static_cast<double>(page.preview.picture().size());
}

// What a tab change or an activation does on the service page: the base
// picture put into the template again (and decoded), then the composition.
void purchase_page_with_base_picture(benchmark::State& state) {
  bench_application();
  PurchaseTemplateWindow window;
  const ByteSet base_picture = builtin_service_base_picture();
  BenchPage page;
  fill_service_grid_defaults(page.grid);
  page.item_picture = resource_bytes(purchase_icon_resource);
  for (auto _ : state) {
    window.set_base_picture(base_picture);
    compose_purchase_page(window, page.grid, page.services);
    page.preview.set_picture(capture_window_picture(&window));
  }
}

// Rows keyed r1, r2, ... down to the cell cap, in one column: no key is found,
// so every lookup walks all rows.
void purchase_page_of_most_rows(benchmark::State& state) {
  bench_application();
  PurchaseTemplateWindow window;
  window.set_base_picture(builtin_service_base_picture());
  BenchPage page;
  page.grid.change_grid([](GridModel& grid) {
    grid.set_column_count(1);
    grid.set_row_count(static_cast<int>(GridModel::max_cells));
    for (int row = 1; row < grid.row_count(); ++row) grid.set_cell_text(row, 0, "r" + std::to_string(row));
  });
  page.item_picture = resource_bytes(purchase_icon_resource);
  for (auto _ : state) {
    compose_purchase_page(window, page.grid, page.services);
    page.preview.set_picture(capture_window_picture(&window));
  }
  state.counters["rows"] = static_cast<double>(grid_row_count(page.grid));
}

void account_page(benchmark::State& state) {
  bench_application();
  AccountTemplateWindow window;
  window.set_base_picture(builtin_account_base_picture());
  BenchPage page;
  fill_account_grid_defaults(page.grid);
  page.item_picture = avatar_of_100_pixels();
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
BENCHMARK(purchase_page_with_base_picture)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(purchase_page_of_most_rows)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(account_page)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
