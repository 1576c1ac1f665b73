/*
 * Asks the X server which window holds the keyboard focus and compares it with the widget's native
 * window.
 */
#include "platform/ui/platform_focus.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <memory>

bool has_platform_focus(const QWidget& window) {
  const QWindow* native = window.windowHandle();
  // On any platform other than xcb, or for a widget without a native window, the answer is false
  // and nothing is asked.
  if (native == nullptr || QGuiApplication::platformName() != QLatin1String("xcb")) return false;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
  if (connection == nullptr) return false;
  // A failed request gives a null reply and so false.
  const std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> focus(
      xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr), &std::free);
  return focus != nullptr && focus->focus == native->winId();
}
