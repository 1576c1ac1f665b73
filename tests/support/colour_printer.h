#pragma once

#include <QColor>
#include <ostream>

// How a failing check shows a colour: "#D03000", with its alpha when not
// opaque, instead of the bytes of the object. GoogleTest finds it by the
// argument's type wherever this header is included.
inline void PrintTo(const QColor& colour, std::ostream* out) {
  if (!colour.isValid()) {
    *out << "(no colour)";
    return;
  }
  *out << colour.name(QColor::HexRgb).toUpper().toStdString();
  if (colour.alpha() != 255) *out << " at alpha " << colour.alpha();
}
