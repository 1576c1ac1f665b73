#pragma once

#include <filesystem>

class Window;

// Asks the user for a file to open in the open-file dialog "请选择文件", every
// file shown. Gives its full path as the file system names it, or the empty
// path when the user cancels or the path is too long. The owner is kept disabled while the dialog is open
// and is active again, its got_focus raised, before this returns.
std::filesystem::path choose_file_to_open(Window& owner);
