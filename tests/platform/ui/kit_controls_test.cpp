/*
 * Checks KitLabel, KitPictureBox and KitSkinnedWindow by painting a host widget onto a white image
 * and measuring the box of non-white pixels. Picture boxes are also checked through the bytes they
 * keep and the image they decode. QImage::cacheKey tells whether a shown image is one decoded
 * earlier or a new one. Each fixture test gets a fresh 300×200 host. Tests that need a clean
 * canvas make widgets of their own.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QPainter>

#include "platform/runtime/code_page.h"
#include "platform/ui/kit_control.h"
#include "platform/ui/kit_label.h"
#include "platform/ui/kit_picture_box.h"
#include "platform/ui/kit_skinned_window.h"
#include "platform/ui/picture_decoding.h"
#include "support/decoded_picture.h"
#include "support/qt_test_application.h"

namespace {

// Encodes into an in-memory buffer and copies the bytes out, so tests can feed boxes real PNG
// data.
ByteSet png_of(const QImage& image) {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return ByteSet(data.begin(), data.end());
}

ByteSet solid_png(int width, int height, QColor colour) {
  // ARGB32, so that a colour with alpha keeps it through the encoding.
  QImage image(width, height, QImage::Format_ARGB32);
  image.fill(colour);
  return png_of(image);
}

QImage render(QWidget& widget) {
  // Only DrawChildren is passed, so the host's own background is not painted: any non-white pixel
  // comes from a child control.
  QImage image(widget.size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  return image;
}

// The box of pixels that differ from white, in the given area.
QRect inked_area(const QImage& image, const QRect& area) {
  // Starts as a null rect and grows by 1×1 rects; with no ink it stays empty, which the tests
  // check with isEmpty.
  QRect inked;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (image.pixel(x, y) != qRgb(255, 255, 255)) inked |= QRect(x, y, 1, 1);
  return inked;
}

class KitControls : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensure_test_application(); }
  KitControls() { host.resize(300, 200); }
  QWidget host;
};

TEST_F(KitControls, LabelDrawsItsTextInsideItsBoxOnly) {
  const QRect place(50, 40, 100, 24);
  KitLabel label(&host, place,
                 {14, QColor(0x0B, 0x5B, 0xA5), Qt::AlignHCenter | Qt::AlignVCenter, KitTextWrap::wrapped},
                 utf8_to_gbk("服务开通"));
  const QImage image = render(host);
  const QRect inked = inked_area(image, host.rect());
  ASSERT_FALSE(inked.isEmpty());
  EXPECT_TRUE(place.contains(inked)) << inked.x() << "," << inked.y() << " " << inked.width() << "x"
                                     << inked.height();
  // centred: the ink's middle lies near the box's middle
  EXPECT_NEAR(inked.center().x(), place.center().x(), 3);
  // The vertical tolerance is one pixel wider, since glyph ink is not spread evenly around the
  // line's middle.
  EXPECT_NEAR(inked.center().y(), place.center().y(), 4);
  EXPECT_EQ(label.text(), utf8_to_gbk("服务开通"));
}

TEST_F(KitControls, LabelAlignmentsPutTheTextWhereTheyAsk) {
  const QRect place(20, 20, 240, 40);
  struct Case {
    Qt::Alignment alignment;
    bool near_left, near_right, near_bottom;
  };
  for (const Case& c : {Case{Qt::AlignLeft | Qt::AlignVCenter, true, false, false},
                        Case{Qt::AlignRight | Qt::AlignVCenter, false, true, false},
                        Case{Qt::AlignHCenter | Qt::AlignBottom, false, false, true}}) {
    // A window per case, so that no earlier case's label adds ink to this one's render.
    QWidget window;
    window.resize(300, 100);
    KitLabel label(&window, place, {12, Qt::black, c.alignment, KitTextWrap::wrapped}, "abc");
    const QRect inked = inked_area(render(window), window.rect());
    ASSERT_FALSE(inked.isEmpty());
    // Ink within 2 pixels of an edge counts as aligned to it. The bottom allows 5, since the space
    // below the glyph rows is not inked.
    EXPECT_EQ(inked.left() - place.left() <= 2, c.near_left);
    EXPECT_EQ(place.right() - inked.right() <= 2, c.near_right);
    EXPECT_EQ(place.bottom() - inked.bottom() <= 5, c.near_bottom);
  }
}

TEST_F(KitControls, LongTextWrapsOrIsCutAtTheBox) {
  const GbkText long_text = utf8_to_gbk("欢迎您, 一个很长很长很长很长很长很长很长很长的昵称（3172094）");
  const QRect place(10, 10, 120, 16);
  KitLabel no_wrap(&host, place, {13, Qt::black, Qt::AlignLeft | Qt::AlignVCenter, KitTextWrap::one_line},
                   long_text);
  QRect inked = inked_area(render(host), host.rect());
  EXPECT_TRUE(place.contains(inked));
  // Ink that reaches within 2 pixels of the right edge yet stays inside the box shows the one-line
  // text was cut there rather than shrunk.
  EXPECT_GE(inked.right(), place.right() - 2);  // runs up to the edge and is cut there

  // The wrapping label gets a host of its own, so the one-line label's ink does not mix into its
  // measurement.
  QWidget other;
  other.resize(300, 200);
  const QRect tall(10, 10, 120, 80);
  KitLabel wrapping(&other, tall, {12, Qt::black, Qt::AlignLeft | Qt::AlignTop, KitTextWrap::wrapped},
                    long_text);
  inked = inked_area(render(other), other.rect());
  EXPECT_TRUE(tall.contains(inked));
  // At size 12, more than 24 pixels of inked height can only come from a second line.
  EXPECT_GT(inked.height(), 24);  // more than one line
}

TEST_F(KitControls, LabelColourIsTheLookColour) {
  KitLabel label(&host, QRect(0, 0, 200, 60),
                 {40, QColor(0xFF, 0x45, 0x00), Qt::AlignCenter, KitTextWrap::one_line}, "8");
  const QImage image = render(host);
  // Counts pixels within 2 of 0xFF4500 in every channel. Anti-aliased glyph edges blend with white
  // and fail this, so more than 20 matches means glyph bodies are drawn in the look colour itself.
  int solid = 0;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 200; ++x)
      if (qAbs(qRed(image.pixel(x, y)) - 0xFF) <= 2 && qAbs(qGreen(image.pixel(x, y)) - 0x45) <= 2 &&
          qAbs(qBlue(image.pixel(x, y))) <= 2)
        ++solid;
  EXPECT_GT(solid, 20);
}

TEST_F(KitControls, FittedPictureIsCentredOrShrunk) {
  struct Case {
    QSize box, picture;
    QRect expected;
  };
  // An 80×80 picture in a 90×90 box is centred at offset 5. A 180×90 picture in a 90 box halves to
  // 90×45, with y = (90 − 45) / 2 = 22 in integer division. Pictures larger than 56 shrink to fill
  // a 56 box exactly.
  for (const Case& c :
       {Case{{90, 90}, {80, 80}, {5, 5, 80, 80}}, Case{{56, 56}, {100, 100}, {0, 0, 56, 56}},
        Case{{90, 90}, {180, 90}, {0, 22, 90, 45}}, Case{{56, 56}, {500, 500}, {0, 0, 56, 56}}}) {
    KitPictureBox box(&host, QRect(QPoint(0, 0), c.box), KitDisplayMode::fit_centred,
                      solid_png(c.picture.width(), c.picture.height(), Qt::red));
    EXPECT_EQ(box.picture_place(), c.expected);
  }
}

TEST_F(KitControls, IconStandsFivePixelsFromEachEdge) {
  // 80 in 90 leaves 10 spare, half on each side, so the ink starts at (100 + 5, 50 + 5).
  KitPictureBox box(&host, QRect(100, 50, 90, 90), KitDisplayMode::fit_centred, solid_png(80, 80, Qt::blue));
  const QImage image = render(host);
  EXPECT_EQ(inked_area(image, host.rect()), QRect(105, 55, 80, 80));
}

// A picture larger than its box is kept decoded at the box's size, never more.
TEST_F(KitControls, StretchedPictureFillsItsBoxAndKeepsItsBytes) {
  const struct {
    QSize picture;
    QSize decoded;
  } cases[] = {{{40, 12}, {40, 12}}, {{4000, 1500}, {80, 30}}, {{60, 300}, {80, 30}}};
  for (const auto& c : cases) {
    const ByteSet bytes = solid_png(c.picture.width(), c.picture.height(), Qt::green);
    KitPictureBox box(&host, QRect(10, 20, 80, 30), KitDisplayMode::stretch, bytes);
    // The bytes given are kept as they came, whatever size the picture is decoded at.
    EXPECT_EQ(box.picture(), bytes) << c.picture.width();
    EXPECT_EQ(box.image().size(), c.decoded) << c.picture.width();
    const QImage shown = render(host);
    EXPECT_EQ(inked_area(shown, host.rect()), QRect(10, 20, 80, 30)) << c.picture.width();
    // (50, 35) lies inside the box's 10–89 by 20–49 area, and must be pure green after stretching.
    EXPECT_EQ(shown.pixel(50, 35), qRgb(0, 255, 0)) << c.picture.width();
  }
}

TEST_F(KitControls, BytesThatAreNoPictureShowNothing) {
  KitPictureBox box(&host, QRect(10, 20, 80, 30), KitDisplayMode::stretch, solid_png(4, 4, Qt::green));
  // Both empty bytes and non-picture bytes are kept as given, but paint nothing over the white
  // canvas.
  for (const ByteSet& bytes : {ByteSet{}, to_byte_set("<html>error</html>")}) {
    box.set_picture(bytes);
    EXPECT_EQ(box.picture(), bytes);
    EXPECT_TRUE(inked_area(render(host), host.rect()).isEmpty());
  }
}

// A box whose picture goes back and forth between two, as the purchase
// template's base picture does from one purchase page to the other, decodes
// each once: going back shows the very image decoded the first time. A third
// picture is decoded anew and shown.
TEST_F(KitControls, APictureGoneBackToIsNotDecodedAgain) {
  const ByteSet red = solid_png(40, 12, Qt::red);
  const ByteSet blue = solid_png(40, 12, Qt::blue);
  const ByteSet green = solid_png(40, 12, Qt::green);
  KitPictureBox box(&host, QRect(10, 20, 80, 30), KitDisplayMode::stretch, red);
  // Equal cache keys later mean that the box shows this same image data, not a fresh decode of
  // equal pixels.
  const qint64 red_image = box.image().cacheKey();
  box.set_picture(blue);
  const qint64 blue_image = box.image().cacheKey();
  // Two rounds show that both decoded images stay held across repeated switches, not just the
  // first.
  for (int round = 0; round < 2; ++round) {
    box.set_picture(red);
    EXPECT_EQ(box.picture(), red);
    EXPECT_EQ(box.image().cacheKey(), red_image) << round;
    EXPECT_EQ(render(host).pixel(50, 35), qRgb(255, 0, 0)) << round;
    box.set_picture(blue);
    EXPECT_EQ(box.image().cacheKey(), blue_image) << round;
    EXPECT_EQ(render(host).pixel(50, 35), qRgb(0, 0, 255)) << round;
  }
  // Green was never given before, so it must be decoded now and shown at the test point.
  box.set_picture(green);
  EXPECT_EQ(box.picture(), green);
  EXPECT_EQ(render(host).pixel(50, 35), qRgb(0, 255, 0));
}

// A picture in many colours, partly see-through where asked, so that any
// other decoding, scaling or format on the way would show in its pixels.
ByteSet graded_png(int width, int height, bool see_through) {
  // Opaque pictures use RGB32, so they carry no alpha channel; a decoder that added one would show
  // as a format mismatch.
  QImage image(width, height, see_through ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      image.setPixel(
          x, y, qRgba(x * 255 / width, y * 255 / height, (x + y) % 256, see_through ? 40 + x % 200 : 255));
  return png_of(image);
}

// Bytes decoded ahead, on a worker or by whoever checked them, show exactly
// as the same bytes decoded by the box itself: same format, same pixels,
// scaled down to the box when stretched and larger.
TEST_F(KitControls, APictureDecodedAheadShowsAsItsBytesAlone) {
  const struct {
    const char* name;
    KitDisplayMode mode;
    QRect place;
    ByteSet bytes;
  } cases[] = {
      {"opaque, stretched up", KitDisplayMode::stretch, {10, 20, 80, 30}, graded_png(40, 12, false)},
      {"see-through, stretched down", KitDisplayMode::stretch, {10, 20, 80, 30}, graded_png(400, 150, true)},
      {"see-through, fitted", KitDisplayMode::fit_centred, {100, 50, 90, 90}, graded_png(180, 90, true)},
      {"no picture", KitDisplayMode::stretch, {10, 20, 80, 30}, to_byte_set("<html>error</html>")},
  };
  for (const auto& c : cases) {
    // Both hosts have the same size as the fixture's host, so whole renders can be compared pixel
    // for pixel.
    QWidget bytes_host;
    bytes_host.resize(host.size());
    const KitPictureBox by_bytes(&bytes_host, c.place, c.mode, c.bytes);
    for (const EncodedPicture& ahead :
         {decode_picture_ahead(c.bytes), with_decoded_picture(c.bytes, decode_picture(c.bytes))}) {
      QWidget ahead_host;
      ahead_host.resize(host.size());
      // Made without a picture, so everything it shows comes from the ahead form given next.
      KitPictureBox box(&ahead_host, c.place, c.mode);
      box.set_picture(ahead);
      EXPECT_EQ(box.picture(), c.bytes) << c.name;
      EXPECT_EQ(box.image().format(), by_bytes.image().format()) << c.name;
      EXPECT_EQ(box.image(), by_bytes.image()) << c.name;
      EXPECT_EQ(render(ahead_host), render(bytes_host)) << c.name;
    }
  }
  // The fixture host was never used as a parent here, so it must still render blank.
  EXPECT_TRUE(inked_area(render(host), host.rect()).isEmpty());
}

// The program's first page: the template box holds the bytes from its making,
// undecoded, when the same bytes come decoded ahead; it shows the image made
// ahead. A box that has decoded its picture already keeps its own image.
TEST_F(KitControls, ABoxTakesTheDecodedFormOfTheBytesItHoldsUndecoded) {
  const ByteSet bytes = graded_png(40, 12, false);
  const QImage ahead = decode_picture(bytes);
  KitPictureBox box(&host, QRect(10, 20, 40, 12), KitDisplayMode::stretch, bytes);
  // This box has not been asked for its image yet, so it adopts the image made ahead, as the equal
  // cache keys show.
  box.set_picture(with_decoded_picture(bytes, ahead));
  EXPECT_EQ(box.image().cacheKey(), ahead.cacheKey());

  KitPictureBox decoded(&host, QRect(10, 20, 40, 12), KitDisplayMode::stretch, bytes);
  // Asking for the image here makes the box decode its own; the pair that comes after must not
  // replace it.
  const qint64 own = decoded.image().cacheKey();
  decoded.set_picture(with_decoded_picture(bytes, ahead));
  EXPECT_EQ(decoded.image().cacheKey(), own);
}

TEST_F(KitControls, LeftEdgesAreKeptWithinTheLayerLimit) {
  KitPictureBox box(&host, QRect(174, 477, 40, 12), KitDisplayMode::stretch);
  // Values within range are kept. 40000 becomes 32627 and −2147483647 becomes −32627, so both
  // large cases end at the same magnitude, with their sign kept.
  for (const auto& [written, kept] :
       {std::pair{25, 25}, std::pair{-51, -51}, std::pair{40000, 32627}, std::pair{-2147483647, -32627}}) {
    set_kit_left(box, written);
    EXPECT_EQ(box.x(), kept);
    // Setting the left edge leaves the top at 477.
    EXPECT_EQ(box.y(), 477);
  }
}

TEST_F(KitControls, DefaultSkinIsWhiteWithAOnePixelBlueFrame) {
  QWidget window;
  window.resize(60, 40);
  KitSkinnedWindow skin(&window, default_window_skin());
  // The window is resized after the skin is attached, so the checks use the later 80×50 size.
  window.resize(80, 50);  // the skin follows its window
  const QImage image = render(window);
  const QRgb frame = qRgb(0xB2, 0xCB, 0xFF);
  // Corners and edge midpoints on the outermost pixel row and column must all be frame colour.
  for (const QPoint& p :
       {QPoint(0, 0), QPoint(79, 0), QPoint(0, 49), QPoint(79, 49), QPoint(40, 0), QPoint(79, 25)})
    EXPECT_EQ(image.pixel(p), frame) << p.x() << "," << p.y();
  // Points one pixel in from the frame, and the middle, are white, so the frame is one pixel wide.
  for (const QPoint& p : {QPoint(1, 1), QPoint(40, 25), QPoint(78, 48)})
    EXPECT_EQ(image.pixel(p), qRgb(255, 255, 255)) << p.x() << "," << p.y();
}

}  // namespace
