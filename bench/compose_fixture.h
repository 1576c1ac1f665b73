#pragma once

// What the composition benchmarks share: the application they run in and a
// page's grid, preview box and item picture, served from memory so that no
// network time counts.

#include <QApplication>
#include <QCoreApplication>

#include "compose/page_composition.h"
#include "platform/grid/page_grid.h"
#include "platform/ui/advanced_grid.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/picture_memory.h"

inline QApplication& bench_application() {
  static int argc = 1;
  static char name[] = "page_mockup_bench";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  keep_freed_picture_memory();  // as the program's start does
  static QApplication app(argc, argv);
  return app;
}

struct BenchPage {
  AdvancedGrid grid{nullptr, QRect(0, 0, 248, 408), page_grid_definition()};
  PictureBox preview{nullptr, QRect(9, 75, 600, 400)};
  ByteSet item_picture;
  CompositionServices services{[] { QCoreApplication::processEvents(); },
                               [this](const GbkText&) { return item_picture; }};
};
