// Draws the program icon "DEFAULT_ICON" of the fictional recharge centre
// "澜舟充值中心": a sail boat on waves in a rounded blue square. Every size is
// drawn from the shapes themselves rather than scaled down from the largest,
// and the smallest sizes leave out the details that would blur into noise.
//
// Usage: draw_program_icons <output folder>   (writes default_icon_<size>.png)

#include <QColor>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QString>
#include <array>
#include <cstdio>

#include "asset_generator.h"

namespace {

constexpr std::array<int, 11> icon_sizes = {256, 128, 96, 72, 64, 48, 40, 32, 24, 20, 16};

// The shapes are laid out on a 256-unit square.
constexpr double design_size = 256.0;

void draw_background(QPainter& painter) {
  QLinearGradient sea(0, 8, 0, 248);
  sea.setColorAt(0.0, QColor(0x2B, 0xA3, 0xE0));
  sea.setColorAt(1.0, QColor(0x0B, 0x4C, 0x8C));
  painter.setPen(Qt::NoPen);
  painter.setBrush(sea);
  painter.drawRoundedRect(QRectF(6, 6, 244, 244), 54, 54);
}

void draw_sun(QPainter& painter) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0xFF, 0xA2, 0x3A));
  painter.drawEllipse(QPointF(196, 64), 20, 20);
}

void draw_boat(QPainter& painter) {
  QPainterPath main_sail;
  main_sail.moveTo(134, 40);
  main_sail.quadTo(190, 96, 196, 152);
  main_sail.lineTo(134, 152);
  main_sail.closeSubpath();

  QPainterPath fore_sail;
  fore_sail.moveTo(122, 66);
  fore_sail.lineTo(122, 152);
  fore_sail.lineTo(68, 152);
  fore_sail.quadTo(104, 114, 122, 66);
  fore_sail.closeSubpath();

  QPainterPath hull;
  hull.moveTo(52, 164);
  hull.lineTo(206, 164);
  hull.quadTo(192, 198, 156, 200);
  hull.lineTo(100, 200);
  hull.quadTo(64, 196, 52, 164);
  hull.closeSubpath();

  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::white);
  painter.drawPath(main_sail);
  painter.setBrush(QColor(0xE6, 0xF4, 0xFF));
  painter.drawPath(fore_sail);
  painter.setBrush(QColor(0xFF, 0xA2, 0x3A));
  painter.drawPath(hull);
}

void draw_waves(QPainter& painter, bool small) {
  QPen pen(QColor(0x9B, 0xEB, 0xF5), small ? 16 : 10, Qt::SolidLine, Qt::RoundCap);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  const int rows = small ? 1 : 2;
  for (int row = 0; row < rows; ++row) {
    const double y = 220 + row * 16;
    QPainterPath wave;
    wave.moveTo(44 + row * 20, y);
    for (int crest = 0; crest < 4 - row; ++crest) {
      const double x = 44 + row * 20 + crest * 42;
      wave.cubicTo(x + 10, y - 12, x + 32, y - 12, x + 42, y);
    }
    painter.drawPath(wave);
  }
}

QImage draw_icon(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / design_size, size / design_size);
  const bool small = size <= 32;
  draw_background(painter);
  if (!small) draw_sun(painter);
  draw_boat(painter);
  draw_waves(painter, small);
  painter.end();
  return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

int main(int argc, char** argv) {
  return run_asset_generator(argc, argv, {"icons"}, [](const QDir& assets) {
    for (int size : icon_sizes) {
      if (!save_png(draw_icon(size), assets.filePath(QStringLiteral("icons/default_icon_%1.png").arg(size))))
        return false;
    }
    return true;
  });
}
