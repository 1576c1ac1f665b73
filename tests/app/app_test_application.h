#pragma once

#include <QApplication>

// The one QApplication of the app tests, made by whichever test needs it first.
inline void ensure_app_test_application() {
  if (QCoreApplication::instance() != nullptr) return;
  static int argc = 1;
  static char name[] = "app_tests";
  static char* argv[] = {name, nullptr};
  static QApplication application(argc, argv);
}
