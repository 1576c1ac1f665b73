#pragma once

#include <filesystem>

// The folder of the program file, without a trailing separator, as the file
// system names it.
std::filesystem::path get_run_directory();
