#pragma once

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <initializer_list>
#include <memory>
#include <utility>

#include "platform/grid/page_grid.h"
#include "platform/runtime/code_page.h"
#include "platform/ui/advanced_grid.h"
#include "support/qt_test_application.h"

// Helpers of the composition tests: page grids from UTF-8 rows, pictures as
// encoded bytes, and looking at captured pixels.

inline std::unique_ptr<AdvancedGrid> page_grid(
    std::initializer_list<std::pair<const char*, const char*>> rows) {
  auto grid = std::make_unique<AdvancedGrid>(nullptr, QRect(0, 0, 248, 408), page_grid_definition());
  std::vector<ItemRow> items;
  for (const auto& [key, content] : rows) items.push_back({utf8_to_gbk(key), utf8_to_gbk(content)});
  grid->change_grid([&](GridModel& model) { fill_page_grid(model, items); });
  return grid;
}

inline ByteSet encoded_picture(const QImage& image, const char* format = "PNG") {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return ByteSet(data.begin(), data.end());
}

inline ByteSet solid_picture(int width, int height, QColor colour) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(colour);
  return encoded_picture(image);
}

// True when some pixel of the area differs from the colour.
inline bool inked(const QImage& image, const QRect& area, QRgb background = qRgb(255, 255, 255)) {
  const QRect inside = area & image.rect();
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x)
      if (image.pixel(x, y) != background) return true;
  return false;
}

// The bounding box of the pixels in the area that differ from the colour.
inline QRect ink_box(const QImage& image, const QRect& area, QRgb background = qRgb(255, 255, 255)) {
  QRect box;
  const QRect inside = area & image.rect();
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x)
      if (image.pixel(x, y) != background) box |= QRect(x, y, 1, 1);
  return box;
}
