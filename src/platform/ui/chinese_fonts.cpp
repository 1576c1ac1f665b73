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

// Looked up in the list of installed families rather than one by one with
// QFontDatabase::hasFamily, which first runs the family name through the
// font configuration's substitution rules: some millions of instructions a
// name, at every start. The names asked for are families, not aliases.
QString first_installed_family(const QStringList& families) {
  const QStringList installed = QFontDatabase::families();
  for (const QString& family : families) {
    if (installed.contains(family, Qt::CaseInsensitive)) return family;
  }
  return QFontDatabase::families(QFontDatabase::SimplifiedChinese).value(0);
}
