#include "platform/ui/chinese_fonts.h"

#include <gtest/gtest.h>

#include <QFontDatabase>

#include "support/qt_test_application.h"

namespace {

TEST(ChineseFonts, TheSongFacesComeFirstThenTheSameSansList) {
  const QStringList song = chinese_song_families();
  const QStringList sans = chinese_sans_families();
  ASSERT_GT(song.size(), sans.size());
  EXPECT_EQ(song.mid(song.size() - sans.size()), sans);
  EXPECT_EQ(song.front(), QStringLiteral("Noto Serif CJK SC"));
}

TEST(ChineseFonts, TheFirstInstalledFaceElseAnyChineseFace) {
  ensure_test_application();
  // The set-up installs WenQuanYi Micro Hei, and its package the Mono face too.
  ASSERT_TRUE(QFontDatabase::hasFamily(QStringLiteral("WenQuanYi Micro Hei")));
  ASSERT_TRUE(QFontDatabase::hasFamily(QStringLiteral("WenQuanYi Micro Hei Mono")));
  struct Case {
    QStringList families;
    QString expected;
  };
  for (const Case& c : {
           Case{{QStringLiteral("No Such Face"), QStringLiteral("WenQuanYi Micro Hei")},
                QStringLiteral("WenQuanYi Micro Hei")},
           // The list's order decides, not the database's.
           Case{{QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("WenQuanYi Micro Hei Mono")},
                QStringLiteral("WenQuanYi Micro Hei")},
           Case{{QStringLiteral("WenQuanYi Micro Hei Mono"), QStringLiteral("WenQuanYi Micro Hei")},
                QStringLiteral("WenQuanYi Micro Hei Mono")},
           // Case does not count, as for Qt's own look-up; the name comes back as asked.
           Case{{QStringLiteral("No Such Face"), QStringLiteral("wenquanyi micro HEI")},
                QStringLiteral("wenquanyi micro HEI")},
       }) {
    EXPECT_EQ(first_installed_family(c.families), c.expected) << c.families.join(',').toStdString();
  }
  const QString any = first_installed_family({QStringLiteral("No Such Face")});
  EXPECT_TRUE(QFontDatabase::families(QFontDatabase::SimplifiedChinese).contains(any)) << any.toStdString();
}

}  // namespace
