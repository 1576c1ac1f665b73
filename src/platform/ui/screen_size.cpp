/*
 * Reads the primary screen's geometry from Qt on every call, with nothing cached.
 */
#include "platform/ui/screen_size.h"

#include <QGuiApplication>
#include <QScreen>

int screen_width() { return QGuiApplication::primaryScreen()->geometry().width(); }
int screen_height() { return QGuiApplication::primaryScreen()->geometry().height(); }
