#pragma once

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <cstdio>
#include <functional>

// What every asset generator shares: the command line "<tool> <assets folder>",
// an application on the offscreen platform (fonts and painting need one, a
// display does not), and PNG files written with a word on failure.

inline bool save_png(const QImage& image, const QString& path) {
  if (image.save(path, "PNG")) return true;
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
