#include "app/display_setup.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include "app/default_font.h"
#include "app/program_icons.h"
#include "app/songti_substitute.h"
#include "platform/runtime/os_version.h"

namespace {

DisplayEnvironment& module_environment() {
  static DisplayEnvironment environment;
  return environment;
}

// Pictures, cursors and fonts need the GUI application, as GDI+ drawing needs
// its start-up; without it those steps leave their members empty.
bool drawing_available() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

}  // namespace

int load_alpha_blend() {
  // Qt's painter blends with per-pixel and constant alpha itself; there is no
  // blend library to load and no function address to keep.
  return 0;
}

int init_display_module() {
  init_display_environment(module_environment());
  return 0;
}

void init_display_environment(DisplayEnvironment& environment) {
  const bool drawing = drawing_available();
  environment.os_version = detect_os_version();
  // The painter draws pictures without colour adjustment unless asked, so no
  // image-attributes object is made.
  if (drawing) {
    const ProgramIcons icons = load_program_icons();
    environment.display_small_icon = icons.small;
    environment.display_large_icon = icons.large;
    use_as_window_icon(icons);
    environment.display_cursor = QCursor(Qt::ArrowCursor);
  }
  // Qt has no window classes to register: every widget already gets the arrow
  // cursor, double clicks and the button-face background by itself.
  environment.display_ready_flag = 1;
  if (drawing) {
    map_songti_to_cjk_font();
    environment.display_default_font = create_default_font();
  }
  // Memory comes from the C++ runtime and nothing here uses atoms, so there is
  // no heap handle to take and no atom table to size.
}

const DisplayEnvironment& display_environment() { return module_environment(); }
