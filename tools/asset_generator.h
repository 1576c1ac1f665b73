#pragma once

#include <png.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <cstdio>
#include <functional>

// What every asset generator shares: the command line "<tool> <assets folder>",
// an application on the offscreen platform (fonts and painting need one, a
// display does not), and PNG files written with a word on failure.

// Every row is stored unfiltered: the program decodes these pictures while it
// starts, and undoing the adaptive filters (Paeth above all) took about as
// long as inflating the data; pictures this flat compress as well without
// them. Qt's writer offers no choice of filter, hence libpng directly.
// Pictures with transparency are written as RGBA and opaque ones as RGB, as
// Qt's writer does, so that they decode to the same image formats; opaque
// pictures with only grey pixels as grey, a third of the data to inflate.
struct PngLayout {
  QImage::Format rows;
  int colour_type;
};

inline PngLayout png_layout(const QImage& image) {
  if (image.hasAlphaChannel()) return {QImage::Format_RGBA8888, PNG_COLOR_TYPE_RGBA};
  if (image.isGrayscale()) return {QImage::Format_Grayscale8, PNG_COLOR_TYPE_GRAY};
  return {QImage::Format_RGB888, PNG_COLOR_TYPE_RGB};
}

// `rows` is in the layout's format; made by the caller, as libpng's error
// jump would skip its destructor here.
inline bool write_unfiltered_png(const QImage& rows, int colour_type, int dots_per_metre_x,
                                 int dots_per_metre_y, std::FILE* file) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(rows.width()), static_cast<png_uint_32>(rows.height()), 8,
               colour_type, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_pHYs(png, info, static_cast<png_uint_32>(dots_per_metre_x),
               static_cast<png_uint_32>(dots_per_metre_y), PNG_RESOLUTION_METER);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  // zlib's fast levels leave longer matches in these flat pictures, which
  // inflate in fewer steps: level 3 decoded the service page's picture with
  // about a sixth fewer instructions than level 9, for a file a third larger.
  png_set_compression_level(png, 3);
  png_write_info(png, info);
  for (int y = 0; y < rows.height(); ++y) png_write_row(png, rows.constScanLine(y));
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

inline bool save_png(const QImage& image, const QString& path) {
  const PngLayout layout = png_layout(image);
  const QImage rows = image.convertToFormat(layout.rows);
  std::FILE* file = std::fopen(QFile::encodeName(path).constData(), "wb");
  bool written = file != nullptr && write_unfiltered_png(rows, layout.colour_type, image.dotsPerMeterX(),
                                                         image.dotsPerMeterY(), file);
  if (file != nullptr) written = std::fclose(file) == 0 && written;
  if (written) return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return false;
}

// Runs draw(assets folder) after making the given sub-folders; 0 on success,
// 1 when a folder or file cannot be written, 2 on a wrong command line.
inline int run_asset_generator(int argc, char** argv, std::initializer_list<const char*> sub_folders,
                               const std::function<bool(const QDir&)>& draw) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <assets folder>\n", argv[0]);
    return 2;
  }
  const QDir assets(QString::fromLocal8Bit(argv[1]));
  for (const char* folder : sub_folders) {
    if (!assets.mkpath(QString::fromUtf8(folder))) {
      std::fprintf(stderr, "cannot make %s in %s\n", folder, argv[1]);
      return 1;
    }
  }
  return draw(assets) ? 0 : 1;
}
