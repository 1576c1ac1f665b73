#include "platform/ui/font_system_warmup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFontInfo>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/ui/chinese_fonts.h"
#include "platform/ui/control_font.h"
#include "platform/ui/kit_font.h"
#include "support/qt_test_application.h"

namespace {

// What a start chooses: the Chinese faces that stand in for the Windows ones,
// and the families that the controls' and the kit's fonts, and a font of a
// face nobody has, come out in.
std::string chosen_fonts() {
  return QStringList{first_installed_family(chinese_sans_families()),
                     first_installed_family(chinese_song_families()), QFontInfo(control_font(12)).family(),
                     QFontInfo(kit_font(12, KitTextRendering::grid_fit)).family(),
                     QFontInfo(QFont(QStringLiteral("No Such Face 42"))).family()}
      .join('|')
      .toStdString();
}

TEST(FontSystemWarmup, AwaitingWithoutAStartReturnsAtOnce) { await_font_system_warmup(); }

// A fresh process warms the font system up before its application, as the
// program does, and must choose what this process chooses without it.
TEST(FontSystemWarmupDeathTest, ChoosesTheSameFontsAsAColdStart) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Runs in this process only, once the warmed-up one has answered.
  const auto same_as_cold_start = [](const std::string& output) {
    ensure_test_application();
    const std::string cold = chosen_fonts();
    const bool same = output.find("chosen: " + cold + "\n") != std::string::npos;
    EXPECT_TRUE(same) << "a cold start chose: " << cold;
    return same;
  };
  EXPECT_EXIT(
      {
        start_font_system_warmup();
        start_font_system_warmup();  // a second start changes nothing
        ensure_test_application();
        await_font_system_warmup();
        std::fprintf(stderr, "chosen: %s\n", chosen_fonts().c_str());
        std::exit(0);
      },
      testing::ExitedWithCode(0), testing::Matcher<const std::string&>(testing::Truly(same_as_cold_start)));
}

}  // namespace
