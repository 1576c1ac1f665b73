#include "platform/ui/font_system_warmup.h"

#include <fontconfig/fontconfig.h>

#include <future>

namespace {

// A future of std::async waits for its thread when destroyed, so a program
// that ends before its first font still ends with the reading finished.
std::future<void>& warmup() {
  static std::future<void> reading;
  return reading;
}

}  // namespace

void start_font_system_warmup() {
  if (warmup().valid()) return;
  // FcInit only loads the default configuration; the font database's own call
  // to it then finds that done. The reading does not depend on the locale the
  // QApplication sets meanwhile (fontconfig parses its numbers without it).
  warmup() = std::async(std::launch::async, [] { FcInit(); });
}

void await_font_system_warmup() {
  if (warmup().valid()) warmup().get();
}
