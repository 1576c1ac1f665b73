#include "platform/runtime/ensure_directory_exists.h"

#include <filesystem>
#include <system_error>

#include "platform/runtime/code_page.h"

bool ensure_directory_exists(const GbkText& path) {
  if (path.empty()) return false;
  const std::filesystem::path folder(gbk_to_utf8(path));
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  return std::filesystem::is_directory(folder, error);
}
