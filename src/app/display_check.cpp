/*
 * Decides at construction whether a display is reachable, trusting a named Qt platform or Wayland
 * display outright and opening an X connection only when DISPLAY alone names one.
 */
#include "app/display_check.h"

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

bool is_set(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

}  // namespace

DisplayCheck::DisplayCheck() : connection_(nullptr, &xcb_disconnect) {
  if (is_set("QT_QPA_PLATFORM") || is_set("WAYLAND_DISPLAY")) {
    reachable_ = true;
    return;
  }
  if (!is_set("DISPLAY")) {
    reason_ = "no display (DISPLAY is not set)";
    return;
  }
  connection_.reset(xcb_connect(nullptr, nullptr));
  reachable_ = connection_ != nullptr && xcb_connection_has_error(connection_.get()) == 0;
  // DISPLAY was checked as set above, so getenv gives non-null text here.
  if (!reachable_) reason_ = std::string("the X display ") + std::getenv("DISPLAY") + " does not answer";
}
