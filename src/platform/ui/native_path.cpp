/*
 * Converts a Qt path to the file system's byte encoding through QFile::encodeName.
 */
#include "platform/ui/native_path.h"

#include <QFile>

std::filesystem::path native_path(const QString& path) { return QFile::encodeName(path).toStdString(); }
