/*
 * Turns a message style into its colour list, and unpacks the 0x00BBGGRR integers back into Qt
 * colours.
 */
#include "app/message_style.h"

// Red comes from the low byte and blue from the third, so rgb_colour(110, 0, 0) is 110 and comes
// back as QColor(110, 0, 0).
QColor colour_of(std::int32_t rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); }

std::vector<std::int32_t> message_style_colours(int style) {
  switch (style) {
    case 1:
      return {rgb_colour(30, 30, 30), rgb_colour(200, 200, 200), rgb_colour(200, 200, 200),
              rgb_colour(110, 0, 0),  rgb_colour(255, 255, 255), rgb_colour(130, 0, 0)};
    case 2:
      return {rgb_colour(255, 255, 255), rgb_colour(100, 100, 100), rgb_colour(255, 255, 255),
              rgb_colour(60, 150, 255),  rgb_colour(255, 255, 255), rgb_colour(60, 160, 255)};
    case 3:
      return {rgb_colour(255, 255, 255), rgb_colour(100, 100, 100), rgb_colour(100, 100, 100),
              rgb_colour(230, 230, 230), rgb_colour(255, 255, 255), rgb_colour(60, 150, 255)};
    default:
      return {};
  }
}
