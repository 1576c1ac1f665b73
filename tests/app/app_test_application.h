#pragma once

#include <QApplication>

// The one QApplication of the app tests, made by whichever test needs it first.
// It is never destroyed: windows the program keeps loaded and Qt's own input
// devices would otherwise be torn down after it, in static destruction order.
inline void ensure_app_test_application() {
  if (QCoreApplication::instance() != nullptr) return;
  static int argc = 1;
  static char name[] = "app_tests";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);  // NOLINT(cppcoreguidelines-owning-memory): lives until the process ends
}
