#pragma once

#include <QApplication>

// The one QApplication of a widget test executable, made by whichever test
// needs it first.
inline void ensure_test_application() {
  if (QCoreApplication::instance() != nullptr) return;
  static int argc = 1;
  static char name[] = "widget_tests";
  static char* argv[] = {name, nullptr};
  static QApplication application(argc, argv);
}
