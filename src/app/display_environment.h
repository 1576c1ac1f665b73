#pragma once

#include <QCursor>
#include <QFont>
#include <QIcon>
#include <optional>

// What the display set-up leaves behind for the rest of the run. A member whose
// step failed stays empty and start-up goes on; nothing here is released before
// the process ends.
//
// There is no blend-function address, image-attributes object or process-heap
// handle: Qt's painter composes with alpha and draws pictures unadjusted by
// itself, and memory is the C++ runtime's, so none of them has a value to hold.
struct DisplayEnvironment {
  float os_version = 0.0f;   // the Windows version code; 0 where no NT version is known, as on Linux
  QIcon display_small_icon;  // the program's 16-pixel icon
  QIcon display_large_icon;  // the program's 32-pixel icon
  std::optional<QCursor> display_cursor;      // the arrow cursor
  int display_ready_flag = 0;                 // 1 once the window steps of the set-up have run
  std::optional<QFont> display_default_font;  // 12 pixels, regular
};
