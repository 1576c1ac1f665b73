/*
 * Tests the message box: the helpers that centre it and place its shadow frame, the six-colour
 * styles, and the modal box as show_message_window opens it. show_message_window runs a modal loop
 * and returns only once the box closes. The OpenBox fixture therefore queues its checks on a
 * zero-delay timer before calling it; the timer fires inside that loop, runs the checks on the
 * visible box, and clicks the confirm button to end it. Remaining tests build a MessageWindow
 * directly from the program globals, or drag its label and button with synthetic mouse events.
 */
#include "app/message_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <functional>

#include "app/message_style.h"
#include "app/message_window_geometry.h"
#include "app/program_globals.h"
#include "platform/runtime/code_page.h"
#include "platform/ui/window_layer.h"
#include "support/colour_printer.h"
#include "support/qt_test_application.h"

namespace {

// The place is (screen - box) / 2 in integer division. For example, (1366 - 401) / 2 = 482, (1080
// - 121) / 2 = 479, and a box wider than a 300-pixel screen gives (300 - 400) / 2 = -50.
TEST(MessageWindowGeometry, CentresOnTheScreenCuttingTowardsZero) {
  const struct {
    QSize screen, box;
    QPoint place;
  } cases[] = {{{1366, 768}, {400, 120}, {483, 324}},
               {{1366, 768}, {401, 120}, {482, 324}},
               {{1366, 768}, {600, 120}, {383, 324}},
               {{1920, 1080}, {400, 121}, {760, 479}},
               {{300, 200}, {400, 120}, {-50, 40}}};
  for (const auto& c : cases) EXPECT_EQ(centred_message_place(c.screen, c.box), c.place);
}

TEST(MessageWindowGeometry, ShadowStandsThirteenPixelsRoundTheBox) {
  // The frame extends 13 pixels on each side: 483 - 13 = 470 and 400 + 26 = 426.
  EXPECT_EQ(message_frame_place({483, 324, 400, 120}), QRect(470, 311, 426, 146));
}

TEST(MessageStyle, SixColoursPerStyleInTheirOrder) {
  // Across these cases the six entries are, in order: window background, label text, button text,
  // button background, hot text and hot background.
  EXPECT_EQ(message_style_colours(1),
            (std::vector<std::int32_t>{0x1E1E1E, 0xC8C8C8, 0xC8C8C8, 0x00006E, 0xFFFFFF, 0x000082}));
  EXPECT_EQ(message_style_colours(2),
            (std::vector<std::int32_t>{0xFFFFFF, 0x646464, 0xFFFFFF, 0xFF963C, 0xFFFFFF, 0xFFA03C}));
  EXPECT_EQ(message_style_colours(3),
            (std::vector<std::int32_t>{0xFFFFFF, 0x646464, 0x646464, 0xE6E6E6, 0xFFFFFF, 0xFF963C}));
  // A style number with no colours gives an empty list.
  EXPECT_TRUE(message_style_colours(4).empty());
  // colour_of takes the low byte as red, so 0xFF963C becomes (60, 150, 255).
  EXPECT_EQ(colour_of(0xFF963C), QColor(60, 150, 255));
}

// Runs check on the open box once the modal load has shown it, then presses
// its button; show_message_window must return after that.
class OpenBox : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensure_test_application(); }

  // Returns the first visible MessageWindow among the top-level widgets, or null when none is
  // open.
  static MessageWindow* open_box() {
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* box = qobject_cast<MessageWindow*>(widget); box != nullptr && box->isVisible()) return box;
    return nullptr;
  }

  void show_and_check(const std::function<void()>& show, const std::function<void(MessageWindow&)>& check) {
    bool checked = false;
    // A zero-delay timer fires only once an event loop runs, here the modal loop inside show().
    QTimer::singleShot(0, [&] {
      MessageWindow* box = open_box();
      ASSERT_NE(box, nullptr);
      check(*box);
      checked = true;
      box->message_confirm_button->click();
    });
    show();
    // checked can only be true if the timer ran before show() returned.
    EXPECT_TRUE(checked);
    // Lets the closed box finish handling its pending events before the check that no visible box
    // remains.
    QCoreApplication::processEvents();
    EXPECT_EQ(open_box(), nullptr);
  }
};

// With the default size of 400 by 120, the label takes the top 85 pixels and the button the last
// 35. The label uses style 2's second colour, 0x646464 = (100, 100, 100), and the button its
// fourth.
TEST_F(OpenBox, DefaultBoxIsCentredWithItsShadowAndDefaultCaption) {
  show_and_check([] { show_message_window(2, utf8_to_gbk("复制成功！")); },
                 [](MessageWindow& box) {
                   const QPoint place = centred_message_place({screen_width(), screen_height()}, {400, 120});
                   EXPECT_EQ(box.geometry(), QRect(place, QSize(400, 120)));
                   EXPECT_EQ(box.message_label->geometry(), QRect(0, 0, 400, 85));
                   EXPECT_EQ(box.message_confirm_button->geometry(), QRect(0, 85, 400, 35));
                   EXPECT_EQ(box.message_canvas->geometry(), QRect(0, 0, 400, 120));
                   ASSERT_TRUE(box.frame_window);
                   EXPECT_EQ(box.frame_window->geometry(), QRect(place - QPoint(13, 13), QSize(426, 146)));
                   EXPECT_TRUE(box.frame_window->isVisible());
                   EXPECT_EQ(gbk_to_utf8(box.message_confirm_button->caption()), "确 定");
                   EXPECT_EQ(gbk_to_utf8(box.message_label->text()), "复制成功！");
                   EXPECT_EQ(box.message_label->text_colour(), QColor(100, 100, 100));
                   EXPECT_EQ(box.message_confirm_button->current_look().background, QColor(60, 150, 255));
                   EXPECT_EQ(QApplication::activeModalWidget(), &box);
                 });
}

// A given height of 200 makes the label 200 - 35 = 165 tall, and the frame grows by 26 each way to
// 626 by 226. A caption of one space is kept, while an empty caption falls back to the default
// one.
TEST_F(OpenBox, GivenSizesAndCaptionsAreUsedAsTheyStand) {
  show_and_check([] { show_message_window(1, "x", GbkText(" "), 600, 200); },
                 [](MessageWindow& box) {
                   EXPECT_EQ(box.size(), QSize(600, 200));
                   EXPECT_EQ(box.message_label->geometry(), QRect(0, 0, 600, 165));
                   EXPECT_EQ(box.message_confirm_button->geometry(), QRect(0, 85, 600, 35));
                   EXPECT_EQ(box.message_confirm_button->caption(), " ");
                   EXPECT_EQ(box.frame_window->size(), QSize(626, 226));
                   EXPECT_EQ(box.message_label->text_colour(), QColor(200, 200, 200));
                 });
  show_and_check([] { show_message_window(2, "y", GbkText(""), 401); },
                 [](MessageWindow& box) {
                   EXPECT_EQ(gbk_to_utf8(box.message_confirm_button->caption()), "确 定");
                   EXPECT_EQ(box.size(), QSize(401, 120));
                   EXPECT_EQ(box.message_label->text(), "y");
                 });
}

// Moving the box through set_window_left and set_window_top carries its frame along 13 pixels out:
// (100 - 13, 50 - 13) = (87, 37).
TEST_F(OpenBox, EscapeLeavesTheBoxOpenAndTheShadowFollowsADrag) {
  show_and_check([] { show_message_window(3, "z"); },
                 [](MessageWindow& box) {
                   QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                   QCoreApplication::sendEvent(&box, &escape);
                   QCoreApplication::processEvents();
                   EXPECT_TRUE(box.isVisible());
                   box.set_window_left(100);
                   box.set_window_top(50);
                   EXPECT_EQ(box.frame_window->geometry(), QRect(87, 37, 426, 146));
                 });
}

TEST_F(OpenBox, TheButtonTakesItsHotAndFocusColoursFromTheStyle) {
  // Style 1: button text (200, 200, 200) on (110, 0, 0), normal and focused;
  // hot text (255, 255, 255) on (130, 0, 0).
  show_and_check([] { show_message_window(1, "hot"); },
                 [](MessageWindow& box) {
                   SuperButton& button = *box.message_confirm_button;
                   const ButtonLook plain{QColor(200, 200, 200), QColor(110, 0, 0)};
                   const ButtonLook hot{QColor(255, 255, 255), QColor(130, 0, 0)};
                   const auto expect_look = [&](const ButtonLook& look, const char* state) {
                     EXPECT_EQ(button.current_look().text, look.text) << state;
                     EXPECT_EQ(button.current_look().background, look.background) << state;
                   };
                   // The box is activated first so that setFocus can give the button focus.
                   activate_window(box);
                   button.setFocus();
                   QCoreApplication::processEvents();
                   ASSERT_TRUE(button.hasFocus());
                   expect_look(plain, "focused");
                   // setDown shows the pressed state, which takes the hot look.
                   button.setDown(true);
                   expect_look(hot, "pressed");
                   button.setDown(false);
                   button.clearFocus();
                   expect_look(plain, "normal");
                 });
}

// Calls message_window_created directly with false, so the box reads its text, caption, size and
// colours from the program globals but gets no frame_window.
TEST_F(OpenBox, WithoutACompositorTheBoxHasNoShadowAndStillMoves) {
  ProgramGlobals& globals = program_globals();
  globals.message_text = "no shadow";
  globals.message_button_caption = "ok";
  globals.message_width = 300;
  globals.message_height = 100;
  globals.message_colours = message_style_colours(3);
  MessageWindow box;
  message_window_created(box, false);
  EXPECT_FALSE(box.frame_window);
  EXPECT_EQ(box.size(), QSize(300, 100));
  EXPECT_EQ(box.message_label->text(), "no shadow");
  // Style 3's second colour, 0x646464, colours the label.
  EXPECT_EQ(box.message_label->text_colour(), QColor(100, 100, 100));
  box.set_window_left(40);  // raises position_changed, with no shadow to keep round the box
  EXPECT_EQ(box.window_left(), 40);
}

// Sends press, move and release to handle, keeping the left button held during the move; local
// positions are mapped from the global ones.
void drag(QWidget& handle, QPoint from, QPoint to) {
  const auto send = [&](QEvent::Type type, QPoint global, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(handle.mapFromGlobal(global)), QPointF(global), button, buttons,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&handle, &event);
  };
  send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
  send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

// Dragging the label moves the box by the same (30, -20), and the frame stays 13 pixels up and
// left of it; dragging the button leaves the box where it was.
TEST_F(OpenBox, DraggingTheTextMovesTheBoxAndItsShadowButTheButtonDoesNotDrag) {
  show_and_check([] { show_message_window(2, "drag me"); },
                 [](MessageWindow& box) {
                   const QPoint start = box.pos();
                   const QPoint on_text = box.message_label->mapToGlobal(QPoint(200, 40));
                   drag(*box.message_label, on_text, on_text + QPoint(30, -20));
                   EXPECT_EQ(box.pos(), start + QPoint(30, -20));
                   EXPECT_EQ(box.frame_window->pos(), box.pos() - QPoint(13, 13));
                   const QPoint on_button = box.message_confirm_button->mapToGlobal(QPoint(100, 10));
                   drag(*box.message_confirm_button, on_button, on_button + QPoint(50, 50));
                   EXPECT_EQ(box.pos(), start + QPoint(30, -20));
                 });
}

}  // namespace
