/*
 * Checks that gtest prints a QColor as an upper-case #RRGGBB triple, adds the alpha for a
 * translucent colour, and marks an invalid colour as "(no colour)".
 */
#include "support/colour_printer.h"

#include <gtest/gtest.h>

namespace {

TEST(ColourPrinter, FailingChecksShowColoursAsHexTriples) {
  struct Case {
    QColor colour;
    const char* shown;
  };
  const Case cases[] = {
      {QColor(0xD0, 0x30, 0x00), "#D03000"},
      {QColor(0xFF4500), "#FF4500"},
      {Qt::black, "#000000"},
      {QColor(0x12, 0xAB, 0xEF, 128), "#12ABEF at alpha 128"},
      {QColor(), "(no colour)"},
  };
  for (const Case& c : cases) EXPECT_EQ(testing::PrintToString(c.colour), c.shown);
}

}  // namespace
