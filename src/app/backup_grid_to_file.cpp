#include "app/backup_grid_to_file.h"

#include "app/message_window.h"
#include "app/program_globals.h"
#include "platform/runtime/code_page.h"
#include "platform/runtime/ensure_directory_exists.h"
#include "platform/ui/advanced_grid_file.h"
#include "platform/ui/window.h"

namespace {

constexpr int success_style = 2;
constexpr int failure_style = 1;
constexpr int backup_message_width = 600;
// The failure texts name the dated folder and the file as well.
constexpr int failure_message_width = 700;

enum class BackupResult { done, no_folder, write_failed };

// YYYYMMDD_hhmmss
GbkText backup_stamp(const LocalTime& now) {
  return current_time_part_text(1, now) + current_time_part_text(2, now) + current_time_part_text(3, now) +
         "_" + current_time_part_text(4, now) + current_time_part_text(5, now) +
         current_time_part_text(6, now);
}

// The messages name the folders as the user finds them under the program's
// folder, in the system's own notation.
GbkText message_text(BackupResult result, const GbkText& caption, const GbkText& stamp) {
  const GbkText caption_folder = utf8_to_gbk("本程序根目录\\备份\\") + caption;
  switch (result) {
    case BackupResult::done:
      return utf8_to_gbk("备份数据成功，请前往 ( ") + caption_folder + utf8_to_gbk(" ) 中进行查看！");
    case BackupResult::no_folder:
      return utf8_to_gbk("备份失败，无法创建文件夹 ( ") + caption_folder + "\\" + stamp + utf8_to_gbk(" )！");
    case BackupResult::write_failed:
      return utf8_to_gbk("备份失败，无法写入文件 ( ") + caption_folder + "\\" + stamp +
             utf8_to_gbk("\\备份数据_1.data )！");
  }
  return {};
}

// The path is built on the program's folder as the file system names it: its
// name may hold characters that GBK has not.
BackupResult write_backup(AdvancedGrid& grid, const GbkText& caption, const GbkText& stamp) {
  const std::filesystem::path folder =
      program_globals().run_dir / "备份" / gbk_to_utf8(caption) / gbk_to_utf8(stamp);
  if (!ensure_directory_exists(folder)) return BackupResult::no_folder;
  return grid_save_to_file(grid, folder / "备份数据_1.data") ? BackupResult::done
                                                             : BackupResult::write_failed;
}

}  // namespace

void backup_grid_to_file(const Window& window, AdvancedGrid& grid, const LocalTime& now) {
  const GbkText stamp = backup_stamp(now);
  const GbkText caption = window.caption();
  const BackupResult result = write_backup(grid, caption, stamp);
  const bool done = result == BackupResult::done;
  show_message_window(done ? success_style : failure_style, message_text(result, caption, stamp), {},
                      done ? backup_message_width : failure_message_width);
}
