/*
 * Tests the two template windows as they are built. It checks each control's geometry and stacking
 * order, each label's look, how the base picture keeps its bytes, and the BMP bytes that
 * capture_window_picture and window_to_bmp_bytes produce from a window. Places and looks are
 * written as tables and checked by shared helpers that name the failing control.
 */
#include <gtest/gtest.h>

#include "compose/account_template_window.h"
#include "compose/purchase_template_window.h"
#include "compose_fixture.h"
#include "platform/ui/bmp_reader.h"
#include "platform/ui/window_capture.h"
#include "support/colour_printer.h"

namespace {

class TemplateWindows : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensure_test_application(); }
};

struct Place {
  const char* name;
  QWidget* control;
  QRect expected;
};

// Stacking: a control listed earlier covers the ones after it.
void expect_stacked_top_down(const std::vector<Place>& places) {
  // Sibling widgets stack in children() order, last on top, so a control that covers another must
  // have the higher index.
  const QObjectList& children = places.front().control->parentWidget()->children();
  for (std::size_t i = 1; i < places.size(); ++i)
    EXPECT_GT(children.indexOf(places[i - 1].control), children.indexOf(places[i].control))
        << places[i - 1].name << " should cover " << places[i].name;
}

TEST_F(TemplateWindows, PurchaseControlsStandWhereTheTableSays) {
  PurchaseTemplateWindow w;
  EXPECT_EQ(w.size(), QSize(1280, 916));
  // Listed from the topmost control down to the base picture, which covers the whole 1280 x 916
  // window.
  const std::vector<Place> places{
      {"icon", w.purchase_icon_picture_box, {208, 202, 90, 90}},
      {"tick", w.purchase_agree_tick_picture_box, {174, 477, 40, 12}},
      {"terms", w.purchase_terms_label, {214, 471, 168, 24}},
      {"intro", w.purchase_intro_label, {168, 350, 168, 121}},
      {"subtitle", w.purchase_subtitle_label, {150, 321, 204, 24}},
      {"name", w.purchase_name_label, {150, 302, 204, 24}},
      {"notice", w.purchase_notice_label, {359, 314, 776, 69}},
      {"breadcrumb tail", w.purchase_breadcrumb_tail_label, {301, 131, 443, 24}},
      {"breadcrumb head", w.purchase_breadcrumb_head_label, {218, 131, 80, 24}},
      {"welcome", w.purchase_welcome_label, {868, 4, 240, 16}},
      {"base picture", w.purchase_base_picture_box, {0, 0, 1280, 916}},
  };
  for (const Place& p : places) EXPECT_EQ(p.control->geometry(), p.expected) << p.name;
  expect_stacked_top_down(places);
  EXPECT_EQ(w.purchase_icon_picture_box->image().size(), QSize(80, 80));
  EXPECT_EQ(w.purchase_agree_tick_picture_box->image().size(), QSize(40, 12));
  // The 80 x 80 icon image sits 5 pixels in from each edge of its 90 x 90 box.
  EXPECT_EQ(w.purchase_icon_picture_box->picture_place(), QRect(5, 5, 80, 80));
}

TEST_F(TemplateWindows, AccountControlsStandWhereTheTableSays) {
  AccountTemplateWindow w;
  EXPECT_EQ(w.size(), QSize(1280, 737));
  // The base picture starts at x = -3, so it covers columns up to 1276 and leaves the window's
  // last three columns uncovered.
  const std::vector<Place> places{
      {"captions", w.account_captions_picture_box, {499, 199, 128, 66}},
      {"points", w.account_points_label, {392, 239, 352, 40}},
      {"coin", w.account_coin_label, {391, 182, 353, 40}},
      {"number", w.account_number_label, {226, 156, 142, 24}},
      {"avatar", w.account_avatar_picture_box, {154, 118, 56, 56}},
      {"nickname", w.account_nickname_label, {226, 136, 142, 24}},
      {"welcome", w.account_welcome_label, {868, 4, 240, 16}},
      {"base picture", w.account_base_picture_box, {-3, 0, 1280, 737}},
  };
  for (const Place& p : places) EXPECT_EQ(p.control->geometry(), p.expected) << p.name;
  expect_stacked_top_down(places);
  EXPECT_EQ(w.account_captions_picture_box->image().size(), QSize(128, 66));
  EXPECT_EQ(w.account_avatar_picture_box->image().size(), QSize(500, 500));
  // The 500 x 500 avatar image is drawn shrunk into the full 56 x 56 box.
  EXPECT_EQ(w.account_avatar_picture_box->picture_place(), QRect(0, 0, 56, 56));
}

// A label's look as the template tables give it: pixel size, text colour,
// horizontal and vertical alignment, wrapping, and the text rendering (hint 3,
// anti-aliased with grid fitting; hint 4, plain anti-aliasing).
struct Look {
  const char* name;
  const KitLabel* label;
  int pixel_size;
  QColor colour;
  Qt::Alignment alignment;
  KitTextWrap wrap;
  // Most labels use grid-fitted rendering, so only the exceptions name it.
  KitTextRendering rendering = KitTextRendering::grid_fit;
};

constexpr Qt::Alignment left_middle = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment centre_middle = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment centre_bottom = Qt::AlignHCenter | Qt::AlignBottom;
constexpr Qt::Alignment right_middle = Qt::AlignRight | Qt::AlignVCenter;
constexpr KitTextWrap wrapped = KitTextWrap::wrapped;
constexpr KitTextWrap one_line = KitTextWrap::one_line;

void expect_looks(const std::vector<Look>& looks) {
  for (const Look& l : looks) {
    const KitLabelLook& look = l.label->look();
    EXPECT_EQ(look.pixel_size, l.pixel_size) << l.name;
    EXPECT_EQ(look.colour, l.colour) << l.name;
    EXPECT_EQ(look.alignment, l.alignment) << l.name;
    EXPECT_EQ(look.wrap, l.wrap) << l.name;
    EXPECT_EQ(look.rendering, l.rendering) << l.name;
  }
}

TEST_F(TemplateWindows, PurchaseLabelsLookAsTheTableSays) {
  PurchaseTemplateWindow w;
  expect_looks({
      {"terms", w.purchase_terms_label, 12, QColor(0x2A69B6), left_middle, one_line},
      {"intro", w.purchase_intro_label, 12, QColor(0x666669), centre_middle, wrapped},
      {"subtitle", w.purchase_subtitle_label, 13, QColor(0x666669), centre_bottom, wrapped},
      {"name", w.purchase_name_label, 18, Qt::black, centre_bottom, wrapped},
      {"notice", w.purchase_notice_label, 20, Qt::black, centre_middle, wrapped},
      {"breadcrumb tail", w.purchase_breadcrumb_tail_label, 14, QColor(0x666669), left_middle, wrapped},
      {"breadcrumb head", w.purchase_breadcrumb_head_label, 14, QColor(0x0B5BA5), centre_middle, wrapped},
      {"welcome", w.purchase_welcome_label, 12, QColor(0xD5D5D5), right_middle, wrapped},
  });
}

TEST_F(TemplateWindows, AccountLabelsLookAsTheTableSays) {
  AccountTemplateWindow w;
  expect_looks({
      {"points", w.account_points_label, 17, QColor(0x666666), left_middle, one_line,
       KitTextRendering::plain_anti_alias},
      {"coin", w.account_coin_label, 24, QColor(0xFF4500), left_middle, one_line},
      {"number", w.account_number_label, 12, QColor(0x999999), left_middle, one_line},
      {"nickname", w.account_nickname_label, 13, Qt::black, left_middle, one_line},
      {"welcome", w.account_welcome_label, 12, QColor(0xD5D5D5), right_middle, wrapped},
  });
}

TEST_F(TemplateWindows, BasePictureWritesKeepTheBytes) {
  PurchaseTemplateWindow purchase;
  const ByteSet picture = solid_picture(1280, 916, Qt::blue);
  purchase.set_base_picture(picture);
  // The bytes come back exactly as written, whether or not they decode as a picture.
  EXPECT_EQ(purchase.base_picture(), picture);
  AccountTemplateWindow account;
  account.set_base_picture(to_byte_set("not a picture"));
  EXPECT_EQ(account.base_picture(), to_byte_set("not a picture"));
}

std::uint32_t u32_at(const ByteSet& b, std::size_t at) {
  // The top byte is widened to 32 bits before the 24-bit shift, so a value of 0x80 or more cannot
  // overflow a signed int.
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

// The size is the 58-byte header plus 4 bytes per pixel: 1280 x 916 x 4 + 58 = 4,689,978 and 1280
// x 737 x 4 + 58 = 3,773,498. The header fields are the size at 2, zero at 6, pixel offset 58 at
// 10, info-header size 44 at 14, width and a positive height at 18 and 22, 32 bits per pixel at
// 28, and the pixel byte count at 34.
TEST_F(TemplateWindows, CapturesHaveTheKnownSizesAndHeaders) {
  PurchaseTemplateWindow purchase;
  AccountTemplateWindow account;
  const struct {
    QWidget* window;
    std::size_t size;
    std::uint32_t height;
  } cases[] = {{&purchase, 4'689'978, 916}, {&account, 3'773'498, 737}};
  for (const auto& c : cases) {
    const BmpBytes bytes = capture_window_picture(c.window);
    ASSERT_EQ(bytes.size(), c.size);
    EXPECT_EQ(ByteSet(bytes.begin(), bytes.begin() + 2), to_byte_set("BM"));
    EXPECT_EQ(u32_at(bytes, 2), c.size);
    EXPECT_EQ(u32_at(bytes, 6), 0u);
    EXPECT_EQ(u32_at(bytes, 10), 58u);
    EXPECT_EQ(u32_at(bytes, 14), 44u);
    EXPECT_EQ(u32_at(bytes, 18), 1280u);
    EXPECT_EQ(u32_at(bytes, 22), c.height);
    EXPECT_EQ(bytes[28], 32);
    EXPECT_EQ(u32_at(bytes, 34), c.size - 58);
  }
}

TEST_F(TemplateWindows, CaptureStartsWithTheBottomRow) {
  PurchaseTemplateWindow purchase;
  QImage base(1280, 916, QImage::Format_RGB32);
  base.fill(Qt::white);
  for (int x = 0; x < 1280; ++x) base.setPixelColor(x, 915, QColor(10, 20, 30));
  purchase.set_base_picture(encoded_picture(base));
  const BmpBytes bytes = capture_window_picture(&purchase);
  // The bottom row, 915, comes first, with each pixel stored as blue, green, red and a zero byte:
  // colour 10,20,30 gives bytes 30,20,10,0.
  EXPECT_EQ(ByteSet(bytes.begin() + 58, bytes.begin() + 62), (ByteSet{30, 20, 10, 0}));
}

TEST_F(TemplateWindows, AccountRightmostColumnsShowTheSkin) {
  AccountTemplateWindow account;
  QImage base(1280, 737, QImage::Format_RGB32);
  base.fill(QColor(0, 90, 0));
  account.set_base_picture(encoded_picture(base));
  const QImage image = read_bmp(capture_window_picture(&account));
  ASSERT_EQ(image.size(), QSize(1280, 737));
  // 1276 is the base picture's last column, since it starts at -3; the three columns after it show
  // what lies under the picture: white, white, then 0xB2CBFF.
  EXPECT_EQ(image.pixel(1276, 400), qRgb(0, 90, 0));
  EXPECT_EQ(image.pixel(1277, 400), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(1278, 400), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(1279, 400), qRgb(0xB2, 0xCB, 0xFF));
}

TEST_F(TemplateWindows, NoWindowGivesNoBytes) {
  EXPECT_TRUE(capture_window_picture(nullptr).empty());
  PurchaseTemplateWindow purchase;
  // An empty area gives no bytes. A 10 x 5 area gives the 58-byte header plus 200 pixel bytes.
  EXPECT_TRUE(window_to_bmp_bytes(&purchase, {0, 0, 0, 0}).empty());
  EXPECT_EQ(window_to_bmp_bytes(&purchase, {0, 0, 10, 5}).size(), 58u + 10 * 5 * 4);
}

}  // namespace
