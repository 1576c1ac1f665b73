#include "app/display_check.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

bool is_set(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

bool x_server_answers() {
  const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(xcb_connect(nullptr, nullptr),
                                                                                &xcb_disconnect);
  return connection != nullptr && xcb_connection_has_error(connection.get()) == 0;
}

}  // namespace

bool display_reachable(std::string& reason) {
  if (is_set("QT_QPA_PLATFORM") || is_set("WAYLAND_DISPLAY")) return true;
  if (!is_set("DISPLAY")) {
    reason = "no display (DISPLAY is not set)";
    return false;
  }
  if (x_server_answers()) return true;
  reason = std::string("the X display ") + std::getenv("DISPLAY") + " does not answer";
  return false;
}
