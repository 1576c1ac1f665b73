/*
 * Provides the templates' parking move and their common window definition. Each template is 1280
 * wide at a given height, made at (50, 50), visible but marked off-screen and kept out of the task
 * bar, and later moved to the parking place.
 */
#include "compose/template_parking.h"

#include "platform/ui/window.h"

void park_template_window(Window& window) {
  // The left edge is set first, then the top.
  window.set_window_left(template_parking_left);
  window.set_window_top(template_parking_top);
}

WindowDefinition template_window_definition(int height) {
  WindowDefinition definition;
  definition.width = 1280;
  definition.height = height;
  definition.left = 50;
  definition.top = 50;
  definition.frame = WindowFrame::thin_fixed;
  definition.in_task_bar = false;
  definition.visible = true;
  definition.on_screen = false;
  return definition;
}
