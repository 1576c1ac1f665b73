#include "platform/ui/run_directory.h"

#include <QCoreApplication>

#include "platform/runtime/code_page.h"

GbkText get_run_directory() { return utf8_to_gbk(QCoreApplication::applicationDirPath().toStdString()); }
