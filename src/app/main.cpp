#include <QApplication>
#include <cstdio>

#include "app/display_check.h"
#include "app/program_entry.h"
#include "platform/runtime/home_folder.h"
#include "platform/ui/font_system_warmup.h"
#include "platform/ui/window_layer.h"
#include "web/http/curl_library.h"

int main(int argc, char** argv) {
  fill_in_home_folder();  // before the warm-up's thread reads the environment
  start_font_system_warmup();
  DisplayCheck display;
  if (!display.reachable()) {
    std::fprintf(stderr,
                 "page-mockup: %s. It needs a desktop session to show its window; "
                 "or run it under xvfb-run.\n",
                 display.reason().c_str());
    return 2;
  }
  QApplication application(argc, argv);
  // Beside the start-up, done long before the first request; not before QApplication, whose
  // platform plugin would wait for the loader's lock.
  start_loading_curl();
  display.release();
  const int code = program_entry();
  // The loop ended by itself: the orderly end runs the exit routines too.
  run_exit_routines();
  return code;
}
