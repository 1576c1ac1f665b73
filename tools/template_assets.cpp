// Draws the page templates' small pictures, the message box's shadow skin and
// the message chime, all our own work, into the assets folder:
//   template_assets <assets folder>
// Run it again after changing a picture and commit what it writes.

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "asset_generator.h"

namespace {

// Text colour for the check box's fill in agree_tick.
const QColor tick_blue{0x2A, 0x69, 0xB6};

// Sets the size in pixels rather than points, so the glyphs are the same size whatever the
// screen's DPI.
QFont cjk_font(int pixel_size, bool bold = false) {
  QFont font(QStringLiteral("WenQuanYi Micro Hei"));
  font.setPixelSize(pixel_size);
  font.setBold(bold);
  return font;
}

// ARGB32 keeps an alpha channel, so a transparent fill stays clear when saved as PNG.
QImage blank(int width, int height, QColor fill) {
  QImage image(width, height, QImage::Format_ARGB32);
  image.fill(fill);
  return image;
}

// 80 x 80: the service icon of the fictional 澜舟 centre, a wave-blue rounded
// tile with a white boat-and-wave mark.
QImage service_icon() {
  QImage image = blank(80, 80, Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient tile(0, 0, 80, 80);
  tile.setColorAt(0, QColor(0x3B, 0x9C, 0xF0));
  tile.setColorAt(1, QColor(0x1D, 0x4E, 0xA8));
  p.setBrush(tile);
  p.setPen(Qt::NoPen);
  // The tile is inset by 2 pixels on each side, which leaves room for the antialiased rounded
  // edge.
  p.drawRoundedRect(QRectF(2, 2, 76, 76), 16, 16);
  p.setBrush(Qt::white);
  // Two closed triangles in one path: the tall sail stands on the left of x = 40, the shorter one
  // on the right from x = 44.
  QPainterPath sail;
  sail.moveTo(40, 14);
  sail.lineTo(40, 46);
  sail.lineTo(20, 46);
  sail.closeSubpath();
  sail.moveTo(44, 20);
  sail.lineTo(60, 46);
  sail.lineTo(44, 46);
  sail.closeSubpath();
  p.drawPath(sail);
  // The hull bar sits 3 pixels below the sails' base line at y = 46.
  p.drawRoundedRect(QRectF(16, 49, 48, 6), 3, 3);
  QPen wave(Qt::white, 4, Qt::SolidLine, Qt::RoundCap);
  p.setPen(wave);
  p.setBrush(Qt::NoBrush);
  QPainterPath waves;
  waves.moveTo(14, 64);
  // Each cubic rises and then dips over 26 pixels, so the two segments make a wave from x = 14 to
  // 66 around y = 64.
  waves.cubicTo(24, 58, 30, 70, 40, 64);
  waves.cubicTo(50, 58, 56, 70, 66, 64);
  p.drawPath(waves);
  return image;
}

// 40 x 12: a ticked blue check box, then 同意.
QImage agree_tick() {
  QImage image = blank(40, 12, Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(tick_blue);
  // The half-pixel offset places the 11-pixel box's edges on pixel boundaries, so they stay sharp
  // under antialiasing.
  p.drawRoundedRect(QRectF(0.5, 0.5, 11, 11), 2, 2);
  p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolyline(QPolygonF{QPointF(2.8, 6.2), QPointF(5.0, 8.6), QPointF(9.2, 3.4)});
  p.setPen(QColor(0x33, 0x33, 0x33));
  p.setFont(cjk_font(12));
  // The text box runs from y = -1 to 12, so vertical centring lands half a pixel higher than it
  // would within the 12-pixel image.
  p.drawText(QRect(15, -1, 25, 13), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("同意"));
  return image;
}

// 128 x 66 on white: the coin's name with its rate at the top, the points'
// name at the bottom, beside the two balances.
QImage account_captions() {
  QImage image = blank(128, 66, Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setPen(QColor(0x33, 0x33, 0x33));
  p.setFont(cjk_font(14));
  p.drawText(QRect(4, 0, 52, 18), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Lumo币"));
  p.setPen(QColor(0x99, 0x99, 0x99));
  p.setFont(cjk_font(12));
  p.drawText(QRect(52, 0, 76, 18), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("(1币=1元)"));
  p.setPen(QColor(0x33, 0x33, 0x33));
  p.setFont(cjk_font(14));
  p.drawText(QRect(4, 48, 124, 18), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("澜舟积分"));
  return image;
}

// 500 x 500: a neutral avatar placeholder, a head and shoulders on pale blue.
QImage avatar_placeholder() {
  QImage image = blank(500, 500, QColor(0xE4, 0xEC, 0xF7));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xB4, 0xC4, 0xDC));
  p.drawEllipse(QPointF(250, 195), 95, 95);
  // The shoulders ellipse reaches y = 620, so the image's bottom edge at 500 cuts it off and only
  // its upper curve shows. It starts 30 pixels below the head's bottom at y = 290.
  p.drawEllipse(QRectF(90, 320, 320, 300));
  return image;
}

// 73 x 73: the message box's shadow, colour (6, 6, 6). A 13-pixel band whose
// alpha rises from the outer edge inwards, fading round the corners; the
// middle 47 x 47 is clear.
QImage message_shadow() {
  constexpr int band = 13;
  constexpr int size = 73;
  constexpr std::array<int, band> alpha_from_outside{1, 2, 3, 5, 7, 10, 12, 15, 19, 23, 27, 31, 36};
  QImage image = blank(size, size, Qt::transparent);
  auto depth = [](int at) {
    // Maps a coordinate to its depth into the band, counted from the inner edge. For example, 0
    // gives 13, 12 gives 1, 13 to 59 give 0, 60 gives 1 and 72 gives 13.
    return at < band ? band - at : (at >= size - band ? at - (size - band - 1) : 0);
  };
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const int dx = depth(x);
      const int dy = depth(y);
      if (dx == 0 && dy == 0) continue;
      // Near a corner both depths count. At (0, 0) the distance is round(hypot(13, 13)) = 18,
      // which is more than the band, so the corner stays clear and the shadow curves.
      const int distance = static_cast<int>(std::lround(std::hypot(dx, dy)));
      if (distance > band) continue;
      image.setPixelColor(x, y,
                          QColor(6, 6, 6, alpha_from_outside[static_cast<std::size_t>(band - distance)]));
    }
  }
  return image;
}

// Writes the low two bytes of v, least significant first, as WAV's little-endian layout needs.
void put_u16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put_u32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  put_u16(out, v & 0xFFFF);
  put_u16(out, v >> 16);
}
void put_tag(std::vector<std::uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

// A two-note chime, 2 channels, 44,100 Hz, 16 bits, 281,088 bytes of samples.
std::vector<std::uint8_t> message_chime() {
  constexpr std::uint32_t rate = 44100;
  constexpr std::uint32_t channels = 2;
  constexpr std::uint32_t sample_bytes = 281088;
  // With 4 bytes per stereo frame, this gives 70,272 frames, about 1.59 seconds.
  constexpr std::uint32_t frames = sample_bytes / (channels * 2);
  std::vector<std::uint8_t> wav;
  put_tag(wav, "RIFF");
  // The RIFF size counts everything after itself: the 4 bytes of "WAVE", the 24-byte fmt chunk and
  // the 8-byte data header, which make 36, plus the samples.
  put_u32(wav, 36 + sample_bytes);
  put_tag(wav, "WAVE");
  put_tag(wav, "fmt ");
  put_u32(wav, 16);
  // Format 1 is uncompressed PCM. The next fields are the byte rate, 44,100 × 4 = 176,400, and the
  // block alignment of 4 bytes per frame.
  put_u16(wav, 1);
  put_u16(wav, channels);
  put_u32(wav, rate);
  put_u32(wav, rate * channels * 2);
  put_u16(wav, channels * 2);
  put_u16(wav, 16);
  put_tag(wav, "data");
  put_u32(wav, sample_bytes);
  struct Note {
    double start, frequency;
  };
  constexpr std::array<Note, 2> notes{Note{0.0, 1318.51}, Note{0.18, 1046.50}};
  for (std::uint32_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / rate;
    double value = 0;
    for (const Note& note : notes) {
      const double local = t - note.start;
      if (local < 0) continue;
      // Each note ramps up linearly over 4 ms, which avoids a click, and then decays by e^-3.2
      // each second. The second note enters at 0.18 s.
      const double attack = std::min(1.0, local / 0.004);
      const double envelope = attack * std::exp(-local * 3.2);
      const double w = 2 * std::numbers::pi * note.frequency * local;
      value += envelope * (std::sin(w) + 0.3 * std::sin(2 * w) + 0.1 * std::sin(3 * w));
    }
    // Ramps the last 2,205 frames (50 ms) down towards zero. Because i < frames, the unsigned
    // difference stays positive.
    const double fade_out = std::min(1.0, (frames - i) / (0.05 * rate));
    // Each note's sum is at most 1.4, so two notes times 9000 stay within ±25,200, inside the
    // int16 range.
    const auto sample = static_cast<std::int16_t>(std::lround(value * fade_out * 9000));
    // Casting to uint16 keeps the two's-complement bits. Each frame writes the same sample to both
    // channels.
    for (std::uint32_t c = 0; c < channels; ++c) put_u16(wav, static_cast<std::uint16_t>(sample));
  }
  return wav;
}

}  // namespace

int main(int argc, char** argv) {
  return run_asset_generator(argc, argv, {"templates", "message"}, [](const QDir& assets) {
    const std::vector<std::uint8_t> chime = message_chime();
    // The sound is written first. Its stream state is checked only at the end, after the PNG
    // saves, and the && chain stops at the first save that fails.
    std::ofstream sound(assets.filePath("message/message_sound.wav").toStdString(), std::ios::binary);
    sound.write(reinterpret_cast<const char*>(chime.data()), static_cast<std::streamsize>(chime.size()));
    return save_png(service_icon(), assets.filePath("templates/purchase_icon.png")) &&
           save_png(agree_tick(), assets.filePath("templates/agree_tick.png")) &&
           save_png(account_captions(), assets.filePath("templates/account_captions.png")) &&
           save_png(avatar_placeholder(), assets.filePath("templates/avatar_placeholder.png")) &&
           save_png(message_shadow(), assets.filePath("message/message_shadow.png")) &&
           static_cast<bool>(sound);
  });
}
