// Save and load of grid files by the number of rows; both should grow
// linearly with the rows (and so with the file size).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/grid/grid_file.h"
#include "platform/grid/page_grid.h"
#include "platform/ui/picture_memory.h"

namespace {

// A page grid with the given number of item rows, each with a key and a content text.
GridModel grid_with_rows(std::int64_t rows) {
  std::vector<ItemRow> items;
  items.reserve(static_cast<std::size_t>(rows));
  for (std::int64_t i = 0; i < rows; ++i) {
    items.push_back({"key " + std::to_string(i), "content of item row number " + std::to_string(i)});
  }
  GridModel grid = page_grid_definition();
  fill_page_grid(grid, items);
  return grid;
}

std::string bench_file() {
  return (std::filesystem::temp_directory_path() /
          ("grid_file_bench_" + std::to_string(::getpid()) + ".data"))
      .string();
}

// One untimed run first: the first large allocations of a process fault in
// fresh pages, which would otherwise land in the measurement.
template <typename Run>
void warm_up(Run run) {
  run();
}

void finish(benchmark::State& state, std::size_t file_size) {
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(file_size));
  state.counters["file_bytes"] = static_cast<double>(file_size);
}

void save_to_bytes(benchmark::State& state) {
  const GridModel grid = grid_with_rows(state.range(0));
  std::size_t size = 0;
  const auto run = [&] {
    const ByteSet bytes = grid_save_to_bytes(grid);
    size = bytes.size();
    benchmark::DoNotOptimize(bytes.data());
  };
  warm_up(run);
  for (auto _ : state) run();
  finish(state, size);
}

void load_from_bytes(benchmark::State& state) {
  const ByteSet bytes = grid_save_to_bytes(grid_with_rows(state.range(0)));
  const auto run = [&] {
    GridModel grid;
    if (!grid_load_from_bytes(grid, bytes)) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(grid);
  };
  warm_up(run);
  for (auto _ : state) run();
  finish(state, bytes.size());
}

void save_to_file(benchmark::State& state) {
  GridModel grid = grid_with_rows(state.range(0));
  const std::string path = bench_file();
  const auto run = [&] {
    if (!grid_save_to_file(grid, path)) state.SkipWithError("save failed");
  };
  warm_up(run);
  for (auto _ : state) run();
  finish(state, std::filesystem::file_size(path));
  std::filesystem::remove(path);
}

void load_from_file(benchmark::State& state) {
  GridModel saved = grid_with_rows(state.range(0));
  const std::string path = bench_file();
  grid_save_to_file(saved, path);
  const auto run = [&] {
    GridModel grid;
    if (!grid_load_from_file(grid, path)) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(grid);
  };
  warm_up(run);
  for (auto _ : state) run();
  finish(state, std::filesystem::file_size(path));
  std::filesystem::remove(path);
}

}  // namespace

BENCHMARK(save_to_bytes)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);
BENCHMARK(load_from_bytes)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);
BENCHMARK(save_to_file)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);
BENCHMARK(load_from_file)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

// The program's allocator settings, made as its start does: freed memory is
// kept for reuse, so a save does not fault in fresh pages for its buffers.
int main(int argc, char** argv) {
  keep_freed_picture_memory();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
