#include <gtest/gtest.h>

#include <QApplication>
#include <QWindow>
#include <cstdio>

#include "app/main_window.h"
#include "app/program_globals.h"
#include "platform/runtime/code_page.h"
#include "platform/ui/button.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/window_layer.h"
#include "started_program.h"
#include "support/mouse_click.h"

namespace {

class StartUp : public testing::Test {
 protected:
  static void SetUpTestSuite() { started_program(); }
  MainWindow& main() { return *started_program().main_window; }
};

TEST_F(StartUp, RunsTheWindowsEventsInTheirFixedOrder) {
  const std::vector<std::string> expected = {
      "AccountTemplateWindow:created",
      // The purchase template: made, parks itself in created, then the load goes on.
      "PurchaseTemplateWindow:created",
      "PurchaseTemplateWindow:position_changed",
      "PurchaseTemplateWindow:position_changed",
      "PurchaseTemplateWindow:position_changed",
      "PurchaseTemplateWindow:shown",
      "PurchaseTemplateWindow:got_focus",
      // The start-up window parks itself: the left edge moves it, the handler
      // moves the top, and the second write finds it already there.
      "AccountTemplateWindow:position_changed",
      "AccountTemplateWindow:position_changed",
      "MainWindow:created",
      "MainWindow:position_changed",
      "MainWindow:shown",
      "MainWindow:got_focus",
      // Back in the start-up window's own load.
      "AccountTemplateWindow:position_changed",
      "AccountTemplateWindow:shown",
      "AccountTemplateWindow:got_focus",
  };
  EXPECT_EQ(started_program().start_up_events, expected);
}

TEST_F(StartUp, FillsTheGridsBeforeTheMainWindowIsShown) {
  EXPECT_EQ(started_program().service_rows_when_shown, 11);
}

TEST_F(StartUp, RecordsTheRunDirectoryWithoutTrailingSeparator) {
  const std::string run_dir = program_globals().run_dir.native();
  EXPECT_EQ(run_dir, QCoreApplication::applicationDirPath().toStdString());
  ASSERT_FALSE(run_dir.empty());
  EXPECT_NE(run_dir.back(), '/');
}

TEST_F(StartUp, ParksBothTemplatesAndCentresTheMainWindow) {
  ASSERT_NE(main().purchase_template, nullptr);
  ASSERT_NE(main().account_template, nullptr);
  for (Window* page_template : {static_cast<Window*>(main().purchase_template.data()),
                                static_cast<Window*>(main().account_template.data())}) {
    EXPECT_EQ(page_template->window_left(), 2000);
    EXPECT_EQ(page_template->window_top(), 2000);
    // Shown to the program, but on no screen, where a window manager could move it.
    EXPECT_TRUE(page_template->isVisible());
    EXPECT_TRUE(page_template->windowHandle() == nullptr || !page_template->windowHandle()->isVisible());
    EXPECT_EQ(page_template->windowType(), Qt::Tool);
  }
  EXPECT_EQ(main().window_left(), screen_width() / 2 - 450);
  EXPECT_EQ(main().window_top(), screen_height() / 2 - 275);
  EXPECT_EQ(main().size(), QSize(900, 550));
  EXPECT_EQ(main().windowType(), Qt::Window);
  EXPECT_TRUE(main().windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(gbk_to_utf8(main().caption()), "PC澜舟充值中心");
}

TEST_F(StartUp, TheAccountTemplateGoesBackToItsParkingPlaceWheneverMoved) {
  AccountTemplateWindow& account = *main().account_template;
  const QPoint moves[] = {{100, 2000}, {2000, 5}, {-32627, 32627}};
  for (const QPoint& place : moves) {
    account.move_window(place.x(), place.y(), account.window_width(), account.window_height());
    for (int i = 0; i < 3; ++i) process_events();
    EXPECT_EQ(QPoint(account.window_left(), account.window_top()), QPoint(2000, 2000))
        << place.x() << "," << place.y();
  }
}

TEST_F(StartUp, TheStartUpWindowStaysActiveUntilTheFirstClickOnTheMainWindowComposesThePageAgain) {
  EXPECT_TRUE(started_program().start_up_window_active);
  MainWindow& w = main();
  w.page_tabs->set_current_tab(0);
  // As right after start, whatever ran before: the start-up window active,
  // the main window the only one the platform could make active.
  activate_window(*w.account_template);
  for (int i = 0; i < 5; ++i) process_events();

  // Each composition writes the page's base picture first; a stale one shows
  // whether a click composed the page.
  struct Case {
    const char* click;
    bool composes;
  };
  for (const Case& c : {Case{"first", true}, Case{"second", false}}) {
    w.purchase_template->set_base_picture(to_byte_set("stale"));
    click_widget(*w.preview_picture_box);
    for (int i = 0; i < 5; ++i) process_events();
    EXPECT_EQ(w.purchase_template->base_picture() != to_byte_set("stale"), c.composes) << c.click;
  }
}

const std::string exit_marker = testing::TempDir() + "app_exit_marker";
void mark_exit() {
  if (std::FILE* file = std::fopen(exit_marker.c_str(), "w")) std::fclose(file);
}

bool exit_marker_present() {
  std::FILE* file = std::fopen(exit_marker.c_str(), "r");
  if (file == nullptr) return false;
  std::fclose(file);
  return true;
}

TEST_F(StartUp, TheExitButtonAndClosingTheMainWindowEndWithZeroAfterTheEndRoutines) {
  testing::FLAGS_gtest_death_test_style = "threadsafe";
  std::remove(exit_marker.c_str());
  EXPECT_EXIT(
      {
        register_exit_routine(mark_exit);
        main().exit_button->click();
      },
      testing::ExitedWithCode(0), "");
  EXPECT_TRUE(exit_marker_present());

  std::remove(exit_marker.c_str());
  EXPECT_EXIT(
      {
        register_exit_routine(mark_exit);
        main().close();
        for (;;) process_events();
      },
      testing::ExitedWithCode(0), "");
  EXPECT_TRUE(exit_marker_present());
}

}  // namespace
