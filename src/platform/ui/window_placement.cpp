/*
 * True when no GUI application runs or the platform is not Wayland.
 */
#include "platform/ui/window_placement.h"

#include <QGuiApplication>

bool program_places_windows() {
  return qGuiApp == nullptr || !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}
