/*
 * Tests how purchase and account pages are composed from page grids. Each test builds a grid with
 * the fixture helpers, runs compose_purchase_page or compose_account_page on a template window,
 * and checks label texts, control places, picture bytes or captured pixels. Linked pictures come
 * from a loopback server through http_read_file. The event-handling callable in
 * CompositionServices lets the lookup tests count, or change the grid, while lookup_item_content
 * walks it.
 */
#include "compose/page_composition.h"

#include <gtest/gtest.h>

#include "compose/account_template_window.h"
#include "compose/item_lookup.h"
#include "compose/purchase_template_window.h"
#include "compose_fixture.h"
#include "platform/ui/bmp_reader.h"
#include "platform/ui/window_capture.h"
#include "support/loopback_server.h"
#include "web/http/http_read_file.h"

namespace {

class PageComposition : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensure_test_application(); }

  // Serves a red 80 x 80 icon and a 100 x 100 avatar; anything else is a 404 page.
  LoopbackServer pictures{[](const RecordedRequest& request) {
    if (request.target == "/icon.png")
      return Response::text("HTTP/1.1 200 OK", as_text(solid_picture(80, 80, Qt::red)));
    if (request.target == "/avatar.png")
      return Response::text("HTTP/1.1 200 OK", as_text(solid_picture(100, 100, Qt::green)));
    // Any other path gets an HTML body with status 404; the error-page test expects exactly these
    // bytes to end up as the icon's picture.
    return Response::text("HTTP/1.1 404 Not Found", "<html>no such picture</html>");
  }};
  // The first callable is run for event handling during lookups, where later tests count or act on
  // it; here it does nothing.
  CompositionServices services{[] {}, http_read_file};

  // Turns encoded picture bytes into the text body that Response::text takes.
  static std::string as_text(const ByteSet& bytes) { return std::string(as_chars(bytes)); }
  std::string link(const char* path) const { return pictures.url(path); }
};

// A full purchase grid of ten items; terms_position fills the 条例位置 item, which decides where the
// tick and the terms label go.
std::unique_ptr<AdvancedGrid> service_grid(const std::string& icon_link, const char* terms_position = "25") {
  auto grid = page_grid({{"用户昵称", "青岚Studio"},
                         {"Lumo账号", "3172094"},
                         {"当前位置", "服务开通>超级会员"},
                         {"图片外链", ""},
                         {"业务名称", "超级会员"},
                         {"副标题", "Lumo会员官网"},
                         {"业务介绍", "超级会员尊享最快Lumo等级加速"},
                         {"条例名称", "Lumo会员官网用户条例"},
                         {"条例位置", terms_position},
                         {"提示内容", "成功开通1个月超级会员"}});
  // Row 0 is the header, so row 4 is the fourth item, 图片外链. The link is written there raw, without
  // the UTF-8 to GBK conversion that page_grid applies to its rows.
  grid->change_grid([&](GridModel& model) { model.set_cell_text(4, 1, icon_link); });
  return grid;
}

TEST_F(PageComposition, PurchasePageGetsEveryText) {
  PurchaseTemplateWindow window;
  const auto grid = service_grid(link("/icon.png"));
  compose_purchase_page(window, *grid, services);
  const auto text = [](KitLabel* label) { return gbk_to_utf8(label->text()); };
  EXPECT_EQ(text(window.purchase_welcome_label), "欢迎您, 青岚Studio（3172094）");
  EXPECT_EQ(text(window.purchase_breadcrumb_head_label), "服务开通");
  EXPECT_EQ(text(window.purchase_breadcrumb_tail_label), "超级会员");
  EXPECT_EQ(text(window.purchase_name_label), "超级会员");
  EXPECT_EQ(text(window.purchase_subtitle_label), "Lumo会员官网");
  EXPECT_EQ(text(window.purchase_intro_label), "超级会员尊享最快Lumo等级加速");
  EXPECT_EQ(text(window.purchase_terms_label), "Lumo会员官网用户条例");
  EXPECT_EQ(text(window.purchase_notice_label), "成功开通1个月超级会员");
  EXPECT_EQ(window.purchase_icon_picture_box->picture(), solid_picture(80, 80, Qt::red));
}

// Tick left is 149 plus the position read from 条例位置, and terms left is the tick plus 42: "25"
// gives 174 and 216. Full-width digits count as digits, leading digits are read up to the first
// other character ("30px" gives 30), and a leading space is skipped. Text with no digits, or an
// empty item, counts as 0. Both lefts are held within ±32627, so 99999999 puts both at 32627, and
// the lowest int gives a tick at -32627 with the terms 42 to its right.
TEST_F(PageComposition, TickAndTermsFollowTheTermsPosition) {
  const struct {
    const char* position;
    int tick_left, terms_left;
  } cases[] = {{"25", 174, 216},
               {"28", 177, 219},
               {"２５", 174, 216},
               {"abc", 149, 191},
               {"", 149, 191},
               {"-200", -51, -9},
               {"30px", 179, 221},
               {" 7", 156, 198},
               {"99999999", 32627, 32627},
               {"-2147483648", -32627, -32585}};
  PurchaseTemplateWindow window;
  for (const auto& c : cases) {
    // One window serves all cases, so each case also shows that composing again moves the tick and
    // terms away from where the previous case left them, while the tops stay fixed.
    compose_purchase_page(window, *service_grid("", c.position), services);
    EXPECT_EQ(window.purchase_agree_tick_picture_box->x(), c.tick_left) << c.position;
    EXPECT_EQ(window.purchase_terms_label->x(), c.terms_left) << c.position;
    EXPECT_EQ(window.purchase_agree_tick_picture_box->y(), 477);
    EXPECT_EQ(window.purchase_terms_label->y(), 471);
  }
}

// Only the name item is present. Missing items read as empty: the welcome keeps its fixed frame
// with nothing inside, the tick and terms take position 0 (149 and 191), and the icon gets no
// bytes.
TEST_F(PageComposition, MissingItemsClearTheirLabels) {
  PurchaseTemplateWindow window;
  compose_purchase_page(window, *page_grid({{"业务名称", "雷鸣战域点券"}}), services);
  EXPECT_EQ(gbk_to_utf8(window.purchase_welcome_label->text()), "欢迎您, （）");
  EXPECT_EQ(window.purchase_notice_label->text(), "");
  EXPECT_EQ(window.purchase_breadcrumb_head_label->text(), "");
  EXPECT_EQ(gbk_to_utf8(window.purchase_name_label->text()), "雷鸣战域点券");
  EXPECT_EQ(window.purchase_agree_tick_picture_box->x(), 149);
  EXPECT_EQ(window.purchase_terms_label->x(), 191);
  EXPECT_TRUE(window.purchase_icon_picture_box->picture().empty());
}

// The 404 body is stored as the icon's picture bytes all the same; they decode to no image, so the
// box shows nothing.
TEST_F(PageComposition, AnErrorPageIsWrittenAsTheIconAndShowsNothing) {
  PurchaseTemplateWindow window;
  compose_purchase_page(window, *service_grid(link("/missing.png")), services);
  EXPECT_EQ(window.purchase_icon_picture_box->picture(), to_byte_set("<html>no such picture</html>"));
  EXPECT_TRUE(window.purchase_icon_picture_box->image().isNull());
}

// The captions picture's left is 499 plus the 图片位置 item: "30" gives 529, "-600" gives -101, and an
// empty item counts as 0. The text checks after the loop see the last composition of the reused
// window.
TEST_F(PageComposition, AccountPageGetsTextsAvatarAndCaptionsPlace) {
  AccountTemplateWindow window;
  const struct {
    const char* position;
    int left;
  } cases[] = {{"0", 499}, {"30", 529}, {"", 499}, {"-600", -101}};
  for (const auto& c : cases) {
    auto grid = page_grid({{"用户昵称", "青岚Studio"},
                           {"Lumo账号", "3172094"},
                           {"头像外链", ""},
                           {"Lumo币数量", "0.05"},
                           {"澜舟积分", "4426"},
                           {"图片位置", c.position}});
    // Row 3 is 头像外链, the third item after the header; the link goes in raw, as for the purchase
    // icon.
    grid->change_grid([&](GridModel& model) { model.set_cell_text(3, 1, link("/avatar.png")); });
    compose_account_page(window, *grid, services);
    EXPECT_EQ(window.account_captions_picture_box->x(), c.left) << c.position;
  }
  EXPECT_EQ(gbk_to_utf8(window.account_welcome_label->text()), "欢迎您, 青岚Studio（3172094）");
  EXPECT_EQ(gbk_to_utf8(window.account_nickname_label->text()), "青岚Studio");
  EXPECT_EQ(window.account_number_label->text(), "3172094");
  EXPECT_EQ(window.account_coin_label->text(), "0.05");
  EXPECT_EQ(window.account_points_label->text(), "4426");
  EXPECT_EQ(window.account_avatar_picture_box->picture_place(), QRect(0, 0, 56, 56));  // 100 x 100 shrunk
}

TEST_F(PageComposition, CapturedPageShowsEveryLabelTheIconAndTheTick) {
  PurchaseTemplateWindow window;
  // A white base picture makes any non-white pixel in the capture ink from a control drawn over
  // it.
  window.set_base_picture(solid_picture(1280, 916, Qt::white));
  compose_purchase_page(window, *service_grid(link("/icon.png")), services);
  const QImage page = read_bmp(capture_window_picture(&window));
  ASSERT_EQ(page.size(), QSize(1280, 916));

  for (KitLabel* label :
       {window.purchase_welcome_label, window.purchase_breadcrumb_head_label,
        window.purchase_breadcrumb_tail_label, window.purchase_name_label, window.purchase_subtitle_label,
        window.purchase_intro_label, window.purchase_terms_label, window.purchase_notice_label})
    EXPECT_TRUE(inked(page, label->geometry())) << gbk_to_utf8(label->text());

  // The 80 x 80 icon stands 5 pixels inside each edge of its 90 x 90 box.
  EXPECT_EQ(ink_box(page, QRect(208, 202, 90, 90)), QRect(213, 207, 80, 80));
  // The icon's top-left pixel is pure red, and its ink box is exactly 80 x 80, so the picture is
  // drawn at its own size.
  EXPECT_EQ(page.pixel(213, 207), qRgb(255, 0, 0));

  // The tick at 149 + 25, with white to its left; the terms text begins after it.
  const QRect tick(174, 477, 40, 12);
  EXPECT_TRUE(inked(page, tick));
  EXPECT_FALSE(inked(page, QRect(150, 477, 24, 12)));
  // The terms label starts at 216 for position 25. The search starts 2 pixels to its left, so ink
  // drawn early would show, and the text may begin up to 4 pixels inside the label.
  const QRect terms_ink = ink_box(page, QRect(214, 471, 300, 24));
  EXPECT_GE(terms_ink.left(), 216);
  EXPECT_LE(terms_ink.left(), 220);
}

TEST_F(PageComposition, CapturedAccountPageShowsItsLabelsAndAvatar) {
  AccountTemplateWindow window;
  window.set_base_picture(solid_picture(1280, 737, Qt::white));
  auto grid = page_grid({{"用户昵称", "青岚Studio"},
                         {"Lumo账号", "3172094"},
                         {"头像外链", ""},
                         {"Lumo币数量", "0.05"},
                         {"澜舟积分", "4426"},
                         {"图片位置", "0"}});
  grid->change_grid([&](GridModel& model) { model.set_cell_text(3, 1, link("/avatar.png")); });
  compose_account_page(window, *grid, services);
  const QImage page = read_bmp(capture_window_picture(&window));
  for (KitLabel* label :
       {window.account_welcome_label, window.account_nickname_label, window.account_number_label,
        window.account_coin_label, window.account_points_label})
    EXPECT_TRUE(inked(page, label->geometry())) << label->text();
  // The avatar box is at 154,118 and 56 wide, so 209,173 is its bottom-right pixel: green at both
  // corners means the 100 x 100 picture fills the whole box.
  EXPECT_EQ(page.pixel(154, 118), qRgb(0, 255, 0));
  EXPECT_EQ(page.pixel(209, 173), qRgb(0, 255, 0));
}

// Three rows carry the key 条例位置 and a fourth carries it with a trailing space. Only the first
// exact match is returned. Event handling runs once, right before row 1, even when every row is
// walked without a match.
TEST_F(PageComposition, LookupTakesTheFirstExactKeyAndHandlesEventsBeforeItsFirstRow) {
  const auto grid =
      page_grid({{"a", "1"}, {"条例位置", "upper"}, {"条例位置", "lower"}, {"条例位置 ", "spaced"}});
  int events = 0;
  const ProcessEvents count = [&] { ++events; };
  EXPECT_EQ(lookup_item_content(*grid, utf8_to_gbk("条例位置"), count), "upper");
  EXPECT_EQ(events, 1);
  events = 0;
  EXPECT_EQ(lookup_item_content(*grid, "missing", count), "");
  EXPECT_EQ(events, 1);
  EXPECT_EQ(lookup_item_content(*grid, utf8_to_gbk("参数项目"), count), "");  // the header is never searched
  events = 0;
  // A grid with only its header row reads nothing, so it handles no events and returns empty.
  EXPECT_EQ(lookup_item_content(*page_grid({}), "a", count), "");
  EXPECT_EQ(events, 0);  // no row to read
}

// A long walk handles events again and again, each time right before the row
// it reads next: a handler that keys that row is seen at once, one that keys
// the row just read is too late.
TEST_F(PageComposition, ALongLookupHandlesEventsAsItGoes) {
  const int stride = rows_between_event_handling;
  // Event handling comes before row 1, before row stride + 1 and before row 2 * stride + 1, so
  // next_row is the first row read after the third turn.
  const int next_row = 2 * stride + 1;  // read first after the third turn
  const auto grid = page_grid({});
  grid->change_grid([&](GridModel& model) {
    // The header plus next_row + 1 item rows, so the walk could go on past next_row.
    model.set_row_count(next_row + 2);
    model.set_cell_text(next_row - 1, 1, "too late");
    model.set_cell_text(next_row, 1, "found");
  });
  int events = 0;
  const ProcessEvents rekey = [&] {
    // Only the third turn rekeys. next_row - 1 was already read with an empty key, so only "found"
    // at next_row can match.
    if (++events != 3) return;
    grid->change_grid([&](GridModel& model) {
      model.set_cell_text(next_row - 1, 0, "k");
      model.set_cell_text(next_row, 0, "k");
    });
  };
  EXPECT_EQ(lookup_item_content(*grid, "k", rekey), "found");
  EXPECT_EQ(events, 3);
}

TEST_F(PageComposition, RowsRemovedByANestedHandlerMatchNothing) {
  const int stride = rows_between_event_handling;
  const struct {
    const char* name;
    int rows;       // item rows; the key "c" stands in the last
    int shrink_at;  // the turn of event handling that leaves two item rows
  } cases[] = {{"before the first row", 3, 1}, {"during a long walk", stride + 3, 2}};
  for (const auto& c : cases) {
    const auto grid = page_grid({});
    grid->change_grid([&](GridModel& model) {
      model.set_row_count(c.rows + 1);
      model.set_cell_text(c.rows, 0, "c");
      model.set_cell_text(c.rows, 1, "3");
    });
    int events = 0;
    const ProcessEvents shrink = [&] {
      // Three rows are the header plus two items, which removes the row holding "c".
      if (++events == c.shrink_at) grid->change_grid([](GridModel& model) { model.set_row_count(3); });
    };
    EXPECT_EQ(lookup_item_content(*grid, "c", shrink), "") << c.name;
    EXPECT_EQ(events, c.shrink_at) << c.name;  // the row count read at the start stays in force
  }
}

TEST_F(PageComposition, ASecondLookupSeesAChangeMadeInBetween) {
  PurchaseTemplateWindow window;
  const auto grid = service_grid("");
  int events = 0;
  // The breadcrumb is looked up twice: change it as the second lookup starts,
  // after the nickname, account and first breadcrumb lookups.
  CompositionServices changing{
      [&] {
        // The fourth turn comes at the start of the second breadcrumb lookup, after the nickname,
        // account and first breadcrumb lookups. The head keeps 服务开通 from the first read, and the
        // tail is cut from the new "x>y".
        if (++events == 4) grid->change_grid([](GridModel& m) { m.set_cell_text(3, 1, utf8_to_gbk("x>y")); });
      },
      http_read_file};
  compose_purchase_page(window, *grid, changing);
  EXPECT_EQ(gbk_to_utf8(window.purchase_breadcrumb_head_label->text()), "服务开通");
  EXPECT_EQ(window.purchase_breadcrumb_tail_label->text(), "y");
}

}  // namespace
