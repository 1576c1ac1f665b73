#include "platform/ui/chinese_fonts.h"

#include <QFontDatabase>

QStringList chinese_sans_families() {
  return {QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC"),
          QStringLiteral("Noto Sans SC"), QStringLiteral("WenQuanYi Zen Hei")};
}

QStringList chinese_song_families() {
  return QStringList{QStringLiteral("Noto Serif CJK SC"), QStringLiteral("AR PL UMing CN")} +
         chinese_sans_families();
}

QString first_installed_family(const QStringList& families) {
  for (const QString& family : families) {
    if (QFontDatabase::hasFamily(family)) return family;
  }
  return QFontDatabase::families(QFontDatabase::SimplifiedChinese).value(0);
}
