// One page composition from the grid lookups to the preview box: texts and
// places written into the template, the item picture (served from memory, so
// no network time counts), the off-screen capture and the preview box taking
// it as the program does (its BMP bytes are made when a save or a copy reads
// them). The purchase page should take less than a frame (16 ms); the median
// of the repetitions is the figure to read.
// Switching between the two purchase pages, whose template is shared, costs
// what a composition over an unchanged picture costs.
// A page of the most rows a grid holds (2^20, one column, as an imported file
// can make it) should compose in well under half a second, although none of
// its keys is found and every lookup walks all rows.

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QImage>
#include <cstdint>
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
    page.preview.set_capture(capture_window(&window));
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
    page.preview.set_capture(capture_window(&window));
  }
}

// A page picture as large as its encoding gets: every pixel differs, so
// nothing compresses (about 3.5 MB of PNG for the purchase page).
ByteSet noise_picture(int width, int height, std::uint32_t seed) {
  QImage picture(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    auto* line = reinterpret_cast<std::uint32_t*>(picture.scanLine(y));
    for (int x = 0; x < width; ++x) {
      seed = seed * 1664525U + 1013904223U;
      line[x] = seed >> 8;
    }
  }
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  return ByteSet(png.begin(), png.end());
}

// What switching between the service and the game tab does to the purchase
// template they share: the other page's base picture put in, then the
// composition. Compare with purchase_page_with_base_picture, which puts the
// same picture in every time.
void purchase_pages_switched(benchmark::State& state, const ByteSet& service_picture,
                             const ByteSet& game_picture) {
  bench_application();
  PurchaseTemplateWindow window;
  BenchPage page;
  fill_service_grid_defaults(page.grid);
  page.item_picture = resource_bytes(purchase_icon_resource);
  bool service = false;
  for (auto _ : state) {
    service = !service;
    window.set_base_picture(service ? service_picture : game_picture);
    compose_purchase_page(window, page.grid, page.services);
    page.preview.set_capture(capture_window(&window));
  }
  state.counters["picture_bytes"] = static_cast<double>(service_picture.size());
}

void purchase_pages_switched_builtin(benchmark::State& state) {
  purchase_pages_switched(state, builtin_service_base_picture(), builtin_game_base_picture());
}

void purchase_pages_switched_incompressible(benchmark::State& state) {
  static const ByteSet service = noise_picture(1280, 916, 1);
  static const ByteSet game = noise_picture(1280, 916, 2);
  purchase_pages_switched(state, service, game);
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
    page.preview.set_capture(capture_window(&window));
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
    page.preview.set_capture(capture_window(&window));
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
BENCHMARK(purchase_pages_switched_builtin)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(purchase_pages_switched_incompressible)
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
