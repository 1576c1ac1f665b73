#include "platform/grid/grid_file.h"

#include <cstdio>
#include <memory>

#include "platform/grid/file_bytes.h"
#include "platform/runtime/code_page.h"

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

bool grid_save_to_file(GridModel& grid, const GbkText& path) {
  grid.clear_selection_and_focus();
  if (path.empty()) return false;
  FileHandle file(std::fopen(gbk_to_utf8(path).c_str(), "wb"));
  if (!file) return false;
  const ByteSet bytes = grid_save_to_bytes(grid);
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
  return std::fclose(file.release()) == 0 && written;
}

bool grid_load_from_file(GridModel& grid, const GbkText& path) {
  if (path.empty()) return false;
  const std::optional<FileBytes> file = FileBytes::open(gbk_to_utf8(path));
  return file && grid_load_from_bytes(grid, file->bytes());
}
