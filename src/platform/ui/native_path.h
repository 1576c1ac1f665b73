#pragma once

#include <QString>
#include <filesystem>

// A file-system name that Qt gives (the program's folder, the desktop, the
// open-file dialog's choice) as the operating system spells it. Such names
// never pass through GBK, which cannot hold every character a name may have.
std::filesystem::path native_path(const QString& path);
