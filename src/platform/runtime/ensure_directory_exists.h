#pragma once

#include <filesystem>

// Makes every missing folder on the path (the last part included). True when
// the whole folder path exists afterwards; false for the empty path, or when a
// part cannot be made or is a file.
bool ensure_directory_exists(const std::filesystem::path& folder);
