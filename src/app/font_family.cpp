#include "app/font_family.h"

#include <QFontDatabase>
#include <QStringList>

#include "platform/runtime/ansi_to_utf16_in_code_page.h"

QString face_to_qstring(const GbkText& face) {
  const ByteSet wide = ansi_to_utf16_in_code_page(face);
  // Never empty: at least the terminator, which the name leaves out.
  const qsizetype units = static_cast<qsizetype>(wide.size() / 2) - 1;
  QString text(units, Qt::Uninitialized);
  for (qsizetype i = 0; i < units; ++i) {
    text[i] = QChar(static_cast<char16_t>(wide[2 * i] | (wide[2 * i + 1] << 8)));
  }
  return text;
}

std::optional<QString> installed_font_family(const GbkText& face) {
  const QString name = face_to_qstring(face);
  if (name.isEmpty()) return std::nullopt;
  if (QFontDatabase::hasFamily(name)) return name;
  for (const QString& substitute : QFont::substitutes(name)) {
    if (QFontDatabase::hasFamily(substitute)) return substitute;
  }
  return std::nullopt;
}

QFont create_font(const GbkText& face, const QString& family, int pixel_size) {
  QFont font(family);
  // The face's own name first, so the font still says what was asked for.
  if (family != face_to_qstring(face)) font.setFamilies(QStringList{face_to_qstring(face), family});
  font.setPixelSize(pixel_size);
  font.setWeight(QFont::Normal);
  font.setStyle(QFont::StyleNormal);
  return font;
}
