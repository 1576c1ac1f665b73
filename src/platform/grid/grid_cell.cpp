#include "platform/grid/grid_cell.h"

#include <cstring>

namespace {

std::string_view face_of(const LogFont& font) {
  const auto& face = font.face_name;
  return {face.data(), ::strnlen(face.data(), face.size())};
}

}  // namespace

bool fonts_look_alike(const LogFont& a, const LogFont& b) {
  return face_of(a) == face_of(b) && a.height == b.height && a.weight == b.weight && a.italic == b.italic &&
         a.underline == b.underline && a.strike_out == b.strike_out;
}
