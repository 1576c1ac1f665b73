/*
 * Creates missing folders, then judges success only by whether a directory exists afterwards.
 */
#include "platform/runtime/ensure_directory_exists.h"

#include <system_error>

bool ensure_directory_exists(const std::filesystem::path& folder) {
  if (folder.empty()) return false;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  return std::filesystem::is_directory(folder, error);
}
