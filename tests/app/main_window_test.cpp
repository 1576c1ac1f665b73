/*
 * Checks the started program's main window against fixed expectations. It covers control placement
 * and captions, the three item grids and their default rows, and which base picture each tab page
 * hands its template. It also covers when those pictures are decoded, how finishing a grid edit
 * composes a preview, and the painted outline. All tests drive the one MainWindow of the started
 * program. TearDown clears the three downloaded base pictures in the program globals and returns
 * to tab 0, so no test sees another's download or page. A tab switch, or a direct call to
 * main_window_tab_changed, is what pushes a base picture into the purchase or account template, so
 * tests set the globals first and switch afterwards.
 */
#include "app/main_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QKeyEvent>
#include <QLineEdit>

#include "app/builtin_base_pictures.h"
#include "app/default_rows.h"
#include "app/page_switching.h"
#include "app/program_globals.h"
#include "compose/account_template_window.h"
#include "compose/purchase_template_window.h"
#include "platform/runtime/code_page.h"
#include "platform/ui/advanced_grid.h"
#include "platform/ui/button.h"
#include "platform/ui/kit_picture_box.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/picture_decoding.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/window_layer.h"
#include "started_program.h"
#include "support/colour_printer.h"
#include "support/decoded_picture.h"

namespace {

class MainWindowTest : public testing::Test {
 protected:
  // SetUpTestSuite runs once per suite, so the program and its window exist before the first test;
  // each test reaches the same window again through main().
  static void SetUpTestSuite() { started_program(); }
  void TearDown() override {
    ProgramGlobals& globals = program_globals();
    // An empty picture stands for no download, so the next test falls back to the built-in base
    // pictures unless it sets one itself.
    globals.service_web_base_picture = {};
    globals.game_web_base_picture = {};
    globals.account_web_base_picture = {};
    main().page_tabs->set_current_tab(0);
  }
  MainWindow& main() { return *started_program().main_window; }
};

// Geometry is relative to each control's parent, so the grids and page buttons of the three tab
// pages share the same rectangles; buttons must also carry their caption, a 14-pixel font and tab
// focus.
TEST_F(MainWindowTest, EveryControlStandsAtItsPlaceWithItsText) {
  struct Case {
    QWidget* control;
    QRect place;
    const char* text;
  };
  MainWindow& w = main();
  const Case cases[] = {
      {w.exit_button, {8, 8, 128, 32}, "退出软件"},
      {w.preview_picture_box, {9, 75, 600, 400}, nullptr},
      {w.page_tabs, {621, 8, 264, 488}, nullptr},
      {w.copy_button, {621, 504, 128, 32}, "复制剪辑板"},
      {w.save_to_desktop_button, {757, 504, 128, 32}, "保存桌面"},
      {w.service_grid, {8, 32, 248, 408}, nullptr},
      {w.service_preview_button, {8, 448, 96, 32}, "左侧预览"},
      {w.service_save_button, {110, 448, 67, 32}, "保存"},
      {w.service_import_button, {184, 448, 71, 32}, "导入"},
      {w.game_grid, {8, 32, 248, 408}, nullptr},
      {w.game_preview_button, {8, 448, 96, 32}, "左侧预览"},
      {w.game_save_button, {110, 448, 67, 32}, "保存"},
      {w.game_import_button, {184, 448, 71, 32}, "导入"},
      {w.account_grid, {8, 32, 248, 408}, nullptr},
      {w.account_preview_button, {8, 448, 96, 32}, "左侧预览"},
      {w.account_save_button, {110, 448, 67, 32}, "保存"},
      {w.account_import_button, {184, 448, 71, 32}, "导入"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.control->geometry(), c.place)
        << c.control->metaObject()->className() << " " << (c.text ? c.text : "");
    // qobject_cast gives null for the grids, the picture box and the tab control, so only the
    // Button cases, whose text is never null, reach the caption checks.
    if (auto* button = qobject_cast<Button*>(c.control)) {
      EXPECT_EQ(button->text().toStdString(), c.text);
      EXPECT_EQ(button->font().pixelSize(), 14);
      // Masking with Qt::TabFocus accepts any policy that includes tab focus, such as
      // Qt::StrongFocus.
      EXPECT_EQ(button->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    }
  }
  // Tab pages share the tab control's own corner.
  EXPECT_EQ(w.service_grid->mapTo(w.page_tabs, QPoint(0, 0)), QPoint(8, 32));
  // The strip must fit in the 32 pixels above the pages, whose grids start at y 32.
  EXPECT_GE(32, w.page_tabs->strip_height());
  EXPECT_EQ(w.page_tabs->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(w.page_tabs->tab_count(), 3);
}

// Compares one grid with its default rows: a header row plus one row per item, two columns, a
// read-only key column, an editable content column and fixed widths. The ASSERTs return only from
// this helper, not from the calling test.
void expect_grid_holds(const AdvancedGrid& grid, const std::vector<ItemRow>& rows, size_t expected_items) {
  ASSERT_EQ(rows.size(), expected_items);
  const GridModel& state = grid.grid();
  // Row 0 is the header, so 10 service rows give a grid of 11 rows.
  ASSERT_EQ(grid_row_count(grid), static_cast<int>(rows.size()) + 1);
  EXPECT_EQ(grid_column_count(grid), 2);
  // Header cells hold GBK bytes and are converted before they are compared with the UTF-8
  // literals.
  EXPECT_EQ(gbk_to_utf8(grid_get_cell_data(grid, 0, 0)), "参数项目");
  EXPECT_EQ(gbk_to_utf8(grid_get_cell_data(grid, 0, 1)), "项目内容");
  for (size_t i = 0; i < rows.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    // Keys and contents are compared as the raw stored bytes, with no conversion.
    EXPECT_EQ(grid_get_cell_data(grid, row, 0), rows[i].key);
    EXPECT_EQ(grid_get_cell_data(grid, row, 1), rows[i].content);
    EXPECT_EQ(state.is_cell_editable(row, 0), false) << row;
    EXPECT_EQ(state.is_cell_editable(row, 1), true) << row;
    // Only item rows 1 and 2 add cell_read_only to cell_fixed in the key column; from row 3 on the
    // key cell is only cell_fixed.
    EXPECT_EQ(state.cell(row, 0)->state, row <= 2 ? cell_fixed | cell_read_only : cell_fixed) << row;
  }
  // Starting at row 0 puts the header cells under the same format check.
  for (int row = 0; row < state.row_count(); ++row) {
    for (int column = 0; column < 2; ++column)
      EXPECT_EQ(state.cell(row, column)->format, 0x825) << row << "," << column;
  }
  EXPECT_EQ(state.column_width(0), 80);
  EXPECT_EQ(state.column_width(1), 160);
  // Column 1 is editable only below the header.
  EXPECT_FALSE(state.is_cell_editable(0, 1));
}

// Expected item counts are 10 for service, 10 for game and 6 for account.
TEST_F(MainWindowTest, TheGridsHoldTheirDefaultRows) {
  expect_grid_holds(*main().service_grid, service_default_rows(), 10);
  expect_grid_holds(*main().game_grid, game_default_rows(), 10);
  expect_grid_holds(*main().account_grid, account_default_rows(), 6);
}

// Spot-checks single default texts. The first service key is compared byte for byte; the others
// are compared after conversion to UTF-8.
TEST_F(MainWindowTest, DefaultRowsAreTheSystemsTextsByteForByte) {
  const std::vector<ItemRow> service = service_default_rows();
  EXPECT_EQ(service[0].key, "\xD3\xC3\xBB\xA7\xEA\xC7\xB3\xC6");  // 用户昵称
  EXPECT_EQ(gbk_to_utf8(service[6].content),
            "超级会员尊享最快Lumo等级加速、SVIP身份铭牌、酷炫出场动画、移动在线、聊天气泡、短信提醒、关注好友"
            "等特权！");
  EXPECT_EQ(gbk_to_utf8(service[9].content), "成功开通1个月超级会员");
  const std::vector<ItemRow> game = game_default_rows();
  EXPECT_EQ(gbk_to_utf8(game[2].content), "游戏充值>雷鸣战域点券");
  EXPECT_EQ(gbk_to_utf8(game[8].content), "28");
  const std::vector<ItemRow> account = account_default_rows();
  EXPECT_EQ(gbk_to_utf8(account[3].key), "Lumo币数量");
  EXPECT_EQ(gbk_to_utf8(account[4].content), "4426");
  // Every content that is a web address must point under an .example/ host.
  for (const auto* rows : {&service, &game, &account}) {
    for (const ItemRow& row : *rows) {
      // rfind starting at position 0 can only match there, so this is a prefix test.
      if (row.content.rfind("https://", 0) == 0) {
        EXPECT_NE(row.content.find(".example/"), std::string::npos) << row.content;
      }
    }
  }
}

// With no download a page gives its template the built-in picture; with a download the template
// gets those bytes unchanged, even when they do not decode. Service and game both fill the
// purchase template; account fills its own.
TEST_F(MainWindowTest, EachPagePutsItsBaseThePictureDownloadedWhenAnyElseBuiltIn) {
  ProgramGlobals& globals = program_globals();
  MainWindow& w = main();
  struct Case {
    int tab;
    EncodedPicture* downloaded;
    ByteSet (*builtin)();
    const ByteSet* (*template_picture)(MainWindow&);
  };
  const auto purchase = [](MainWindow& window) { return &window.purchase_template->base_picture(); };
  const auto account = [](MainWindow& window) { return &window.account_template->base_picture(); };
  // Tab 1 comes first, so after the fixture's tab 0 each switch in the list moves to a different
  // tab from the one before.
  const Case cases[] = {{1, &globals.game_web_base_picture, builtin_game_base_picture, purchase},
                        {0, &globals.service_web_base_picture, builtin_service_base_picture, purchase},
                        {2, &globals.account_web_base_picture, builtin_account_base_picture, account}};
  for (const Case& c : cases) {
    *c.downloaded = {};
    w.page_tabs->set_current_tab(c.tab);
    EXPECT_FALSE(c.builtin().empty());
    EXPECT_EQ(*c.template_picture(w), c.builtin()) << c.tab;
    // Whatever bytes the download gave are used as they are.
    *c.downloaded = {to_byte_set("not a picture"), {}};
    // The tab does not change here, so the handler is called directly to redo the page with the
    // new download.
    main_window_tab_changed(w);
    EXPECT_EQ(*c.template_picture(w), to_byte_set("not a picture")) << c.tab;
    *c.downloaded = {};
  }
}

// A downloaded picture was decoded once, by its check: its page shows that
// very image. With no download, the first page shows its built-in picture as
// decoded ahead at start.
TEST_F(MainWindowTest, EachPageShowsTheBasePictureDecodedBeforeNotDecodingItAgain) {
  // The first expectation relies on tab 0 showing the service page with no download set.
  ProgramGlobals& globals = program_globals();
  MainWindow& w = main();
  w.page_tabs->set_current_tab(0);
  const auto purchase = [](MainWindow& window) {
    return window.purchase_template->purchase_base_picture_box;
  };
  const auto account = [](MainWindow& window) { return window.account_template->account_base_picture_box; };
  // Equal cacheKey values mean the very same QImage data, not just equal pixels, so this shows the
  // start-up decode was reused.
  EXPECT_EQ(purchase(w)->image().cacheKey(),
            builtin_service_base_picture_decoded_ahead().decoded.get().cacheKey());

  struct Case {
    int tab;
    EncodedPicture* downloaded;
    KitPictureBox* (*box)(MainWindow&);
  };
  const Case cases[] = {{1, &globals.game_web_base_picture, purchase},
                        {0, &globals.service_web_base_picture, purchase},
                        {2, &globals.account_web_base_picture, account}};
  for (const Case& c : cases) {
    // Each tab gets its own colour (hue tab*100), so the three test pictures differ.
    QImage picture(64, 32, QImage::Format_RGB32);
    picture.fill(QColor::fromHsv(c.tab * 100, 200, 200));
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    picture.save(&png, "PNG");
    const ByteSet bytes(png.data().begin(), png.data().end());
    // Decoded once here; with_decoded_picture pairs the bytes with that image, and the page must
    // show this image rather than a new decode, as the cacheKey check at the end of the loop
    // requires.
    const QImage checked = decode_picture(bytes);
    *c.downloaded = with_decoded_picture(bytes, checked);
    w.page_tabs->set_current_tab(c.tab);
    main_window_tab_changed(w);
    EXPECT_EQ(c.box(w)->picture(), bytes) << c.tab;
    EXPECT_EQ(c.box(w)->image().cacheKey(), checked.cacheKey()) << c.tab;
    *c.downloaded = {};
  }
}

// The service and game pages share purchase_template, so switching between them replaces its base
// picture.
TEST_F(MainWindowTest, SwitchingBetweenTheTwoPurchasePagesReplacesTheSharedBasePicture) {
  MainWindow& w = main();
  w.page_tabs->set_current_tab(1);
  EXPECT_EQ(w.purchase_template->base_picture(), builtin_game_base_picture());
  w.page_tabs->set_current_tab(0);
  EXPECT_EQ(w.purchase_template->base_picture(), builtin_service_base_picture());
  EXPECT_NE(builtin_game_base_picture(), builtin_service_base_picture());

  // Back and forth, each page's picture is decoded once: the template shows
  // the very image it decoded the first time.
  const auto shown_image = [&] { return w.purchase_template->purchase_base_picture_box->image().cacheKey(); };
  // The image keys recorded after the first decode of each page must come back unchanged over two
  // rounds of switching, so neither picture is decoded again.
  const qint64 service_image = shown_image();
  w.page_tabs->set_current_tab(1);
  const qint64 game_image = shown_image();
  for (int round = 0; round < 2; ++round) {
    w.page_tabs->set_current_tab(0);
    EXPECT_EQ(shown_image(), service_image) << round;
    w.page_tabs->set_current_tab(1);
    EXPECT_EQ(shown_image(), game_image) << round;
  }
  // Distinct keys show the two pages do not share one image.
  EXPECT_NE(service_image, game_image);
}

// Each activation of the main window writes the current page's base picture into its template
// again, overwriting the "stale" bytes set here.
TEST_F(MainWindowTest, EveryActivationWritesTheCurrentPagesBasePictureAgain) {
  MainWindow& w = main();
  w.page_tabs->set_current_tab(2);
  w.account_template->set_base_picture(to_byte_set("stale"));
  activate_window(*w.account_template);  // away from the main window, whatever ran before
  activate_window(w);
  EXPECT_EQ(w.account_template->base_picture(), builtin_account_base_picture());
}

// Ends an in-place edit of the grid's first content cell with the text, as the
// user does: the editor opens, takes the text and Enter closes it.
void finish_edit(AdvancedGrid& grid, const QString& text) {
  // Opens the editor on row 1, column 1: the first content cell below the header.
  grid.edit(grid.model()->index(1, 1));
  // The delegate's line edit is a child of the grid while editing.
  auto* editor = grid.findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  editor->setText(text);
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(editor, &enter);
  // Pending events run here, so the commit and any composing finish before the caller checks.
  process_events();
}

// On the service and account pages, finishing an edit puts the nickname into the template's label
// and composes a capture 1280 wide into the preview. On the game page nothing is composed, and the
// preview keeps the marker bytes. The heights 916 and 737 match the built-in base pictures.
TEST_F(MainWindowTest, FinishingAnEditComposesTheServiceAndAccountPagesButNotTheGamePage) {
  MainWindow& w = main();
  struct Case {
    int tab;
    AdvancedGrid* grid;
    const KitLabel* welcome_label;  // the template's label that shows the edited nickname
    int composed_height;            // 0: nothing is composed
  };
  const Case cases[] = {{0, w.service_grid, w.purchase_template->purchase_welcome_label, 916},
                        {1, w.game_grid, w.purchase_template->purchase_welcome_label, 0},
                        {2, w.account_grid, w.account_template->account_welcome_label, 737}};
  activate_window(w);  // keys reach the window only once it has been activated
  for (const Case& c : cases) {
    w.page_tabs->set_current_tab(c.tab);
    const GbkText before = c.grid->grid().cell_text(1, 1);
    // Marker bytes let the game case prove the preview was left untouched.
    w.preview_picture_box->set_picture(to_byte_set("not composed"));
    finish_edit(*c.grid, QStringLiteral("改过的昵称"));
    const GbkText nickname = utf8_to_gbk("改过的昵称");
    EXPECT_EQ(c.grid->grid().cell_text(1, 1), nickname) << c.tab;
    const bool shows_nickname = c.welcome_label->text().find(nickname) != GbkText::npos;
    EXPECT_EQ(shows_nickname, c.composed_height != 0) << c.tab;
    if (c.composed_height == 0) {
      EXPECT_EQ(w.preview_picture_box->picture(), to_byte_set("not composed")) << c.tab;
    } else {
      EXPECT_EQ(w.preview_picture_box->image().size(), QSize(1280, c.composed_height)) << c.tab;
      // The box shows the capture it was handed, which is what its bytes hold.
      EXPECT_EQ(w.preview_picture_box->image(), decode_picture(w.preview_picture_box->picture())) << c.tab;
    }
    // Puts the cell's original text back, so later tests see the default rows.
    grid_set_cell_data(*c.grid, 1, 1, 1, before);
  }
}

// Escape sent straight to the main window must not close or hide it.
TEST_F(MainWindowTest, EscapeLeavesTheWindowOpen) {
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(&main(), &escape);
  process_events();
  EXPECT_TRUE(main().isVisible());
}

// The background: white, with a one-pixel grey line along all four edges.
TEST_F(MainWindowTest, TheWindowIsWhiteInsideAGreyOutline) {
  // grab renders the window into a pixmap of its full 900 by 550 size.
  const QImage window = main().grab().toImage();
  ASSERT_EQ(window.size(), QSize(900, 550));
  const QColor line(206, 206, 206);
  const QColor white(Qt::white);
  struct Case {
    QPoint pixel;
    QColor colour;
  };
  // Points on the outermost rows and columns (x 0 or 899, y 0 or 549) must be line grey, and
  // points one pixel inside must be white, so the outline is one pixel wide.
  for (const Case& c :
       {Case{{0, 0}, line}, Case{{450, 0}, line}, Case{{899, 0}, line}, Case{{0, 300}, line},
        Case{{899, 300}, line}, Case{{0, 549}, line}, Case{{450, 549}, line}, Case{{899, 549}, line},
        Case{{1, 1}, white}, Case{{898, 548}, white}, Case{{450, 548}, white}, Case{{898, 300}, white}}) {
    EXPECT_EQ(window.pixelColor(c.pixel), c.colour) << c.pixel.x() << ", " << c.pixel.y();
  }
}

// Opaque pictures, decoded to the format the templates draw without converting.
TEST_F(MainWindowTest, BuiltInBasePicturesAreOpaqueAndHaveThePagesSizes) {
  struct Case {
    ByteSet (*picture)();
    QSize size;
  };
  for (const Case& c :
       {Case{builtin_service_base_picture, {1280, 916}}, Case{builtin_game_base_picture, {1280, 916}},
        Case{builtin_account_base_picture, {1280, 737}}}) {
    const ByteSet bytes = c.picture();
    // The format is forced to PNG rather than guessed from the data.
    const QImage image = QImage::fromData(bytes.data(), static_cast<int>(bytes.size()), "PNG");
    EXPECT_EQ(image.size(), c.size);
    // Format_RGB32 carries no alpha, so each base picture decodes as opaque.
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
  }
}

// The frame drawn round the avatar place of the account page lies one pixel
// outside the avatar box all round, wherever the template puts the picture.
TEST_F(MainWindowTest, AccountBasePictureFramesTheAvatarBoxOnePixelOutside) {
  const ByteSet bytes = builtin_account_base_picture();
  const QImage image = QImage::fromData(bytes.data(), static_cast<int>(bytes.size()), "PNG");
  const AccountTemplateWindow& account = *main().account_template;
  // Subtracting the base picture box's position maps the avatar box into the base picture's own
  // pixel coordinates.
  const QRect box =
      account.account_avatar_picture_box->geometry().translated(-account.account_base_picture_box->pos());
  ASSERT_EQ(box, QRect(157, 118, 56, 56));  // the box in the picture's own pixels
  // With the box at (157, 118) and 56 wide, its right edge is 212 and its bottom 173, so the frame
  // runs from (156, 117) to (213, 174).
  const QRect frame = box.adjusted(-1, -1, 1, 1);
  const QColor line(221, 228, 238);
  const auto colour = [&image](int x, int y) { return image.pixelColor(x, y); };
  for (int x = frame.left(); x <= frame.right(); ++x) {
    EXPECT_EQ(colour(x, frame.top()), line) << x;
    EXPECT_EQ(colour(x, frame.bottom()), line) << x;
    // The pixels just beyond the frame must differ, so the frame is exactly one pixel thick.
    EXPECT_NE(colour(x, frame.top() - 1), line) << x;
    EXPECT_NE(colour(x, frame.bottom() + 1), line) << x;
  }
  for (int y = frame.top(); y <= frame.bottom(); ++y) {
    EXPECT_EQ(colour(frame.left(), y), line) << y;
    EXPECT_EQ(colour(frame.right(), y), line) << y;
    EXPECT_NE(colour(frame.left() - 1, y), line) << y;
    EXPECT_NE(colour(frame.right() + 1, y), line) << y;
  }
  // Inside, nothing of the frame reaches under the avatar.
  for (int i = 0; i < box.width(); ++i) {
    EXPECT_NE(colour(box.left() + i, box.top()), line) << i;
    EXPECT_NE(colour(box.left(), box.top() + i), line) << i;
    EXPECT_NE(colour(box.right(), box.top() + i), line) << i;
    EXPECT_NE(colour(box.left() + i, box.bottom()), line) << i;
  }
}

}  // namespace
