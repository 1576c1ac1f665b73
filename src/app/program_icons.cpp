/*
 * Loads the 16- and 32-pixel program icons from compiled-in resources and makes them the
 * application's default window icon. A size whose picture is missing or has other dimensions gives
 * an empty icon, and that icon is skipped.
 */
#include "app/program_icons.h"

#include <QGuiApplication>
#include <QPixmap>

QString program_icon_resource(int size) { return QStringLiteral(":/icons/default_icon_%1.png").arg(size); }

QIcon load_program_icon(int size) {
  const QPixmap picture(program_icon_resource(size));
  if (picture.isNull() || picture.size() != QSize(size, size)) return {};
  return QIcon(picture);
}

ProgramIcons load_program_icons() { return {load_program_icon(16), load_program_icon(32)}; }

void use_as_window_icon(const ProgramIcons& icons) {
  if (icons.small.isNull() && icons.large.isNull()) return;
  QIcon both;
  for (const QIcon* icon : {&icons.small, &icons.large}) {
    // Each icon was made from one pixmap, so its first available size selects that picture.
    if (!icon->isNull()) both.addPixmap(icon->pixmap(icon->availableSizes().value(0)));
  }
  QGuiApplication::setWindowIcon(both);
}
