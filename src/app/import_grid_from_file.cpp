/*
 * Asks the user for a file and loads it into the grid, and reports a failed load in a message box.
 */
#include "app/import_grid_from_file.h"

#include "app/choose_file_to_open.h"
#include "app/message_window.h"
#include "platform/runtime/code_page.h"
#include "platform/ui/advanced_grid_file.h"

namespace {

// Message style 1 is the dark box with a dark-red button.
constexpr int failure_style = 1;

}  // namespace

void import_grid_from_file(Window& window, AdvancedGrid& grid) {
  const std::filesystem::path path = choose_file_to_open(window);
  if (path.empty()) return;
  if (!grid_load_from_file(grid, path)) {
    show_message_window(failure_style, utf8_to_gbk("导入失败，所选文件无法读取或不是表格备份文件！"));
  }
}
