// Loading grid files of the reader's widest, tallest and squarest shapes into
// the grid widget, as an import does: the file read, the model swapped in and
// every row height and column width shown. Each should take time linear in
// the file's size. The model-only runs show how much of it the reader takes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <filesystem>
#include <string>

#include "platform/grid/grid_file.h"
#include "platform/grid/page_grid.h"
#include "platform/ui/advanced_grid.h"
#include "platform/ui/advanced_grid_file.h"

namespace {

// A grid file of rows x columns, with one fixed row and column. With varied
// sizes no two neighbouring rows or columns share a size, so none of them has
// the default one.
std::string write_grid_file(int rows, int columns, bool varied_sizes) {
  GridModel grid = page_grid_definition();
  grid.set_column_count(columns);
  grid.set_row_count(rows);
  if (varied_sizes) {
    for (int row = 0; row < rows; ++row) grid.set_row_height(row, 17 + row % 7);
    for (int column = 0; column < columns; ++column) grid.set_column_width(column, 41 + column % 13);
  }
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("grid_widget_load_bench_" + std::to_string(::getpid()) + ".data"))
                               .string();
  if (!grid_save_to_file(grid, path)) return {};
  return path;
}

void finish(benchmark::State& state, const std::string& path) {
  state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(path));
  std::filesystem::remove(path);
}

// Into a shown page grid, including the view's deferred layout work.
void load_into_widget(benchmark::State& state) {
  const std::string path = write_grid_file(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                                           state.range(2) != 0);
  if (path.empty()) return state.SkipWithError("cannot write the grid file");
  AdvancedGrid grid(nullptr, QRect(0, 0, 248, 408), page_grid_definition());
  grid.show();
  QCoreApplication::processEvents();
  for (auto _ : state) {
    if (!grid_load_from_file(grid, path)) return state.SkipWithError("load failed");
    QCoreApplication::processEvents();
    state.PauseTiming();
    grid.set_grid(page_grid_definition());
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
  finish(state, path);
}

void load_into_model(benchmark::State& state) {
  const std::string path = write_grid_file(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                                           state.range(2) != 0);
  if (path.empty()) return state.SkipWithError("cannot write the grid file");
  for (auto _ : state) {
    GridModel grid = page_grid_definition();
    if (!grid_load_from_file(grid, path)) return state.SkipWithError("load failed");
    benchmark::DoNotOptimize(grid);
  }
  finish(state, path);
}

// rows, columns, varied sizes (0 or 1).
void shapes(benchmark::internal::Benchmark* bench) {
  bench->ArgNames({"rows", "columns", "varied"});
  for (int varied : {0, 1}) {
    bench->Args({1, 1 << 20, varied});
    bench->Args({1 << 20, 1, varied});
    bench->Args({1024, 1024, varied});
  }
  // Smaller widths show how the time grows with the size.
  for (int columns : {1 << 15, 1 << 16, 1 << 17}) bench->Args({1, columns, 1});
  bench->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
}

}  // namespace

BENCHMARK(load_into_widget)->Apply(shapes);
BENCHMARK(load_into_model)->Apply(shapes);

// The application lives in main, so that it goes before the statics that Qt
// tears down after main (a static one outlived them and crashed at exit).
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
