/*
 * Tests the display start-up helpers: built-in program icons and the window icon, the choice of a
 * default face through an injected FaceKnown predicate, the mapping of 宋体 onto an installed
 * Chinese font, and the filled DisplayEnvironment. Most tests share one Qt application made once
 * for the suite. Some tests change 宋体's font substitution, so one of them restores the mapping
 * before it ends. A death test reruns the set-up in a fresh process, without an application, and
 * expects the drawing members to stay empty while the ready flag is still set.
 */
#include "app/display_setup.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPixmap>
#include <cstdlib>
#include <set>

#include "app/default_font.h"
#include "app/font_family.h"
#include "app/program_icons.h"
#include "app/songti_substitute.h"
#include "support/qt_test_application.h"

namespace {

// The application is made once for the suite, since every test draws or queries fonts through it.
class DisplaySetup : public testing::Test {
 protected:
  static void SetUpTestSuite() { ensure_test_application(); }
};

// QFontInfo gives the family Qt actually resolved, so a requested name passes only when a real
// installed family serves it.
bool is_installed(const QFont& font) {
  return QFontDatabase::families().contains(QFontInfo(font).family(), Qt::CaseInsensitive);
}

TEST_F(DisplaySetup, EveryIconSizeIsBuiltInWithTransparentCorners) {
  // Eleven sizes are expected.
  ASSERT_EQ(program_icon_sizes.size(), 11u);
  for (int size : program_icon_sizes) {
    const QImage image(program_icon_resource(size));
    ASSERT_FALSE(image.isNull()) << size;
    EXPECT_EQ(image.size(), QSize(size, size));
    EXPECT_TRUE(image.hasAlphaChannel()) << size;
    // A transparent corner and an opaque centre; each size must also load as an icon.
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << size;
    EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255) << size;
    EXPECT_FALSE(load_program_icon(size).isNull()) << size;
  }
}

TEST_F(DisplaySetup, SmallAndLargeIconsAreThe16And32PixelPictures) {
  const ProgramIcons icons = load_program_icons();
  EXPECT_EQ(icons.small.availableSizes(), QList<QSize>{QSize(16, 16)});
  EXPECT_EQ(icons.large.availableSizes(), QList<QSize>{QSize(32, 32)});
  // 17 is not one of the built-in sizes, so no icon is found.
  EXPECT_TRUE(load_program_icon(17).isNull());
}

TEST_F(DisplaySetup, WindowIconHoldsBothSizes) {
  use_as_window_icon(load_program_icons());
  const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
  EXPECT_TRUE(sizes.contains(QSize(16, 16)));
  EXPECT_TRUE(sizes.contains(QSize(32, 32)));
}

// Tahoma is refused even though the predicate knows it; unknown and empty faces fall back to
// songti_face.
TEST_F(DisplaySetup, SystemFaceRefusesTahomaAndUnknownFaces) {
  const std::set<GbkText> installed = {"DejaVu Sans", "Tahoma", songti_face};
  const FaceKnown known = [&](const GbkText& face) { return installed.count(face) > 0; };
  const struct {
    GbkText face;
    GbkText accepted;
  } cases[] = {
      {"DejaVu Sans", "DejaVu Sans"}, {"Tahoma", songti_face}, {"tahoma", songti_face},
      {"Missing Face", songti_face},  {"", songti_face},
  };
  for (const auto& c : cases) EXPECT_EQ(accepted_system_face(c.face, known), c.accepted) << c.face;
}

TEST_F(DisplaySetup, DefaultFaceIsSongtiWhenKnownElseTheSystemFace) {
  const struct {
    const char* name;
    std::set<GbkText> installed;
    GbkText system_face;
    std::optional<GbkText> face;
    int system_face_asked;  // finding it costs a font: not when "宋体" serves
  } cases[] = {
      {"songti known", {songti_face, "DejaVu Sans"}, "DejaVu Sans", songti_face, 0},
      {"songti missing", {"DejaVu Sans"}, "DejaVu Sans", GbkText("DejaVu Sans"), 1},
      // A Tahoma caption font has become "宋体" already, which is missing too.
      {"nothing known", {"DejaVu Sans"}, songti_face, std::nullopt, 1},
  };
  for (const auto& c : cases) {
    const FaceKnown known = [&](const GbkText& face) { return c.installed.count(face) > 0; };
    int asked = 0;
    // The comma operator counts the call, then yields the face.
    const auto system_face = [&] { return ++asked, c.system_face; };
    EXPECT_EQ(default_font_face(system_face, known), c.face) << c.name;
    EXPECT_EQ(asked, c.system_face_asked) << c.name;
  }
}

TEST_F(DisplaySetup, SongtiIsKnownOnceMappedToTheChineseFont) {
  // An empty family means no Chinese font was found, and the remaining checks would be
  // meaningless.
  const QString family = map_songti_to_cjk_font();
  ASSERT_FALSE(family.isEmpty()) << "no Chinese font installed";
  const std::optional<QString> served = installed_font_family(songti_face);
  ASSERT_TRUE(served.has_value());
  EXPECT_EQ(served->compare(family, Qt::CaseInsensitive), 0);
  // Both an unknown name and the empty name give nullopt.
  EXPECT_FALSE(installed_font_family("No Such Face 42").has_value());
  EXPECT_FALSE(installed_font_family("").has_value());
}

TEST_F(DisplaySetup, DefaultFontIsSongtiAt12PixelsRegular) {
  const QString mapped = map_songti_to_cjk_font();
  const std::optional<QFont> font = create_default_font();
  ASSERT_TRUE(font.has_value());
  EXPECT_EQ(font->family(), QStringLiteral("宋体"));
  // The name asked for, then the family that serves it (as Qt keeps substitutes: in lower case).
  ASSERT_EQ(font->families().size(), 2);
  EXPECT_EQ(font->families()[1].compare(mapped, Qt::CaseInsensitive), 0) << font->families()[1].toStdString();
  EXPECT_EQ(font->pixelSize(), 12);
  EXPECT_EQ(font->weight(), QFont::Normal);
  EXPECT_EQ(font->style(), QFont::StyleNormal);
  const QFontInfo info(*font);
  EXPECT_TRUE(is_installed(*font)) << info.family().toStdString();
  EXPECT_NE(info.family(), QStringLiteral("Tahoma"));
  EXPECT_EQ(info.pixelSize(), 12);
}

TEST_F(DisplaySetup, WithoutSongtiTheCaptionFontServes) {
  // Drops the 宋体 substitution so the caption font must serve; the font is created before the
  // mapping is restored, which leaves later tests their 宋体.
  QFont::removeSubstitutions(QStringLiteral("宋体"));
  const GbkText caption = system_font_face_name();
  const std::optional<QFont> font = create_default_font();
  map_songti_to_cjk_font();
  EXPECT_NE(caption, "Tahoma");
  ASSERT_TRUE(font.has_value()) << "caption face: " << caption;
  EXPECT_TRUE(is_installed(*font));
  EXPECT_NE(QFontInfo(*font).family(), QStringLiteral("Tahoma"));
  EXPECT_EQ(font->pixelSize(), 12);
}

TEST_F(DisplaySetup, SystemFontFacesAreKnownFaces) {
  map_songti_to_cjk_font();
  // Each of the menu, caption and message faces must resolve to an installed family other than
  // Tahoma.
  for (SystemFont which : {SystemFont::menu, SystemFont::caption, SystemFont::message}) {
    const GbkText face = system_font_face_name(which);
    EXPECT_TRUE(installed_font_family(face).has_value()) << face;
    EXPECT_NE(face, "Tahoma");
  }
}

TEST_F(DisplaySetup, SetUpFillsEveryMemberItHas) {
  DisplayEnvironment environment;
  init_display_environment(environment);
  // os_version is expected to stay 0.
  EXPECT_EQ(environment.os_version, 0.0f);
  EXPECT_EQ(environment.display_small_icon.availableSizes(), QList<QSize>{QSize(16, 16)});
  EXPECT_EQ(environment.display_large_icon.availableSizes(), QList<QSize>{QSize(32, 32)});
  ASSERT_TRUE(environment.display_cursor.has_value());
  EXPECT_EQ(environment.display_cursor->shape(), Qt::ArrowCursor);
  EXPECT_EQ(environment.display_ready_flag, 1);
  ASSERT_TRUE(environment.display_default_font.has_value());
  EXPECT_EQ(environment.display_default_font->family(), QStringLiteral("宋体"));
  EXPECT_EQ(environment.display_default_font->pixelSize(), 12);
  EXPECT_TRUE(is_installed(*environment.display_default_font));
  const QList<QSize> window_icon_sizes = QApplication::windowIcon().availableSizes();
  EXPECT_TRUE(window_icon_sizes.contains(QSize(16, 16)));
  EXPECT_TRUE(window_icon_sizes.contains(QSize(32, 32)));
}

TEST_F(DisplaySetup, SlotRoutinesGiveZeroAndFillTheModuleGlobals) {
  // Both slot routines report 0; init_display_module fills the shared display_environment().
  EXPECT_EQ(load_alpha_blend(), 0);
  EXPECT_EQ(init_display_module(), 0);
  EXPECT_EQ(display_environment().display_ready_flag, 1);
  EXPECT_FALSE(display_environment().display_small_icon.isNull());
  EXPECT_TRUE(display_environment().display_default_font.has_value());
}

// Runs in a fresh process, where no application has been made.
TEST(DisplaySetupWithoutApplication, DrawingStepsStayEmptyAndStartUpGoesOn) {
  // The threadsafe style reruns the test binary for the statement, so the child has no
  // application; it exits 0 only if all four drawing members are empty and the ready flag is still
  // 1.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        DisplayEnvironment environment;
        init_display_environment(environment);
        const bool empty = environment.display_small_icon.isNull() &&
                           environment.display_large_icon.isNull() && !environment.display_cursor &&
                           !environment.display_default_font;
        std::exit(empty && environment.display_ready_flag == 1 ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
