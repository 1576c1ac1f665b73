#include <QApplication>
#include <cstdio>
#include <string>

#include "app/display_check.h"
#include "app/program_entry.h"
#include "platform/ui/window_layer.h"

int main(int argc, char** argv) {
  std::string reason;
  if (!display_reachable(reason)) {
    std::fprintf(stderr,
                 "page-mockup: %s. It needs a desktop session to show its window; "
                 "or run it under xvfb-run.\n",
                 reason.c_str());
    return 2;
  }
  QApplication application(argc, argv);
  const int code = program_entry();
  // The loop ended by itself: the orderly end runs the exit routines too.
  run_exit_routines();
  return code;
}
