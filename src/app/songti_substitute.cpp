#include "app/songti_substitute.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

#include "app/default_font.h"
#include "app/font_family.h"

namespace {

// Debian's Chinese fonts, the Song faces first.
const QStringList preferred_families = {
    QStringLiteral("Noto Serif CJK SC"),   QStringLiteral("AR PL UMing CN"),
    QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC"),
    QStringLiteral("WenQuanYi Zen Hei"),
};

QString installed_cjk_family() {
  for (const QString& family : preferred_families) {
    if (QFontDatabase::hasFamily(family)) return family;
  }
  return QFontDatabase::families(QFontDatabase::SimplifiedChinese).value(0);
}

}  // namespace

QString map_songti_to_cjk_font() {
  QString family = installed_cjk_family();
  if (!family.isEmpty()) QFont::insertSubstitution(face_to_qstring(songti_face), family);
  return family;
}
