/*
 * Decides whether translucent windows get blended. Any platform but X11 is taken to blend; on X11
 * the server is asked whether any screen's compositing-manager selection has an owner.
 */
#include "platform/ui/translucency.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// X11 tells of a compositing manager by an owner of the selection
// "_NET_WM_CM_S<screen number>".
bool x11_has_compositing_manager(xcb_connection_t* connection, int screen) {
  // Screen 0, for example, gives "_NET_WM_CM_S0".
  const std::string name = "_NET_WM_CM_S" + std::to_string(screen);
  // With only_if_exists set to 0, the atom is created when the server lacks it. A failed request
  // gives a null reply.
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
      xcb_intern_atom_reply(
          connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.c_str()),
          nullptr),
      &std::free);
  if (!atom) return false;
  const std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
      xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom), nullptr),
      &std::free);
  return owner && owner->owner != XCB_NONE;
}

}  // namespace

bool desktop_blends_translucent_windows() {
  // Wayland, offscreen and the rest compose windows themselves.
  if (qGuiApp == nullptr || QGuiApplication::platformName() != QLatin1String("xcb")) return true;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
  // Without an X connection there is nothing to ask, so blending is assumed.
  if (connection == nullptr) return true;
  const int screens = xcb_setup_roots_length(xcb_get_setup(connection));
  for (int screen = 0; screen < screens; ++screen) {
    // One screen with a compositing manager is enough.
    if (x11_has_compositing_manager(connection, screen)) return true;
  }
  return false;
}
