/*
 * Converts Qt's application directory path into a file system path.
 */
#include "platform/ui/run_directory.h"

#include <QCoreApplication>

#include "platform/ui/native_path.h"

std::filesystem::path get_run_directory() { return native_path(QCoreApplication::applicationDirPath()); }
