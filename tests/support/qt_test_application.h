#pragma once

#include <QApplication>

// The one QApplication of a widget test executable, made by whichever test
// needs it first. It is never destroyed: windows still loaded and Qt's own
// input devices would otherwise be torn down after it, in static destruction order.
inline void ensure_test_application() {
  if (QCoreApplication::instance() != nullptr) return;
  static int argc = 1;
  static char name[] = "widget_tests";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);  // lives until the process ends
}
