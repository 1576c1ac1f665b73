#include "app/default_font.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>

#include "app/font_family.h"
#include "platform/runtime/code_page.h"

namespace {

constexpr int default_pixel_size = 12;

bool known_to_font_system(const GbkText& face) { return installed_font_family(face).has_value(); }

QFont desktop_font(SystemFont which) {
  switch (which) {
    case SystemFont::menu:
      return QApplication::font("QMenu");
    case SystemFont::message:
      return QApplication::font("QMessageBox");
    case SystemFont::caption:
      break;
  }
  return QFontDatabase::systemFont(QFontDatabase::TitleFont);
}

}  // namespace

GbkText accepted_system_face(const GbkText& face, const FaceKnown& known) {
  if (face == "Tahoma" || !known(face)) return songti_face;
  return face;
}

std::optional<GbkText> default_font_face(const std::function<GbkText()>& system_face,
                                         const FaceKnown& known) {
  if (known(songti_face)) return songti_face;
  const GbkText face = system_face();
  if (known(face)) return face;
  return std::nullopt;
}

GbkText system_font_face_name(SystemFont which) {
  // The face the desktop really draws with: a theme may name a font that is not
  // installed and leave fontconfig to pick the one that is.
  const GbkText face = utf8_to_gbk(QFontInfo(desktop_font(which)).family().toStdString());
  return accepted_system_face(face, known_to_font_system);
}

std::optional<QFont> create_default_font() {
  // The family of the face last found known, which is the face chosen: looked
  // up once, not again for the font.
  std::optional<QString> family;
  const FaceKnown known = [&family](const GbkText& face) {
    family = installed_font_family(face);
    return family.has_value();
  };
  const std::optional<GbkText> face = default_font_face([] { return system_font_face_name(); }, known);
  if (!face) return std::nullopt;
  return create_font(*face, *family, default_pixel_size);
}
