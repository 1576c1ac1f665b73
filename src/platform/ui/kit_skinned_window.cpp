/*
 * Paints a nine-part skin over its host's whole area. The control is a mouse-transparent child
 * lowered beneath its siblings, and a filter on the host re-covers it on every resize. Painting
 * splits the pixmap by the same border width on all four sides.
 */
#include "platform/ui/kit_skinned_window.h"

#include <qdrawutil.h>

#include <QEvent>
#include <QMargins>
#include <QPainter>

namespace {

const QColor default_frame_colour{0xB2, 0xCB, 0xFF};

}  // namespace

KitWindowSkin default_window_skin() {
  // A 3×3 picture with border 1 makes the one-pixel corners and edges the frame colour, and
  // stretches the single middle pixel into the white fill.
  QImage picture(3, 3, QImage::Format_ARGB32);
  picture.fill(default_frame_colour);
  picture.setPixelColor(1, 1, Qt::white);
  return {picture, 1};
}

KitSkinnedWindow::KitSkinnedWindow(QWidget* host, const KitWindowSkin& skin)
    : QWidget(host), border_(skin.border), picture_(QPixmap::fromImage(skin.picture)) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  host->installEventFilter(this);
  cover_host();
}

void KitSkinnedWindow::cover_host() {
  setGeometry(parentWidget()->rect());
  lower();
}

bool KitSkinnedWindow::eventFilter(QObject* watched, QEvent* event) {
  // The base filter's answer is returned, so the resize still reaches the host.
  if (watched == parentWidget() && event->type() == QEvent::Resize) cover_host();
  return QWidget::eventFilter(watched, event);
}

void KitSkinnedWindow::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QMargins margins(border_, border_, border_, border_);
  qDrawBorderPixmap(&painter, rect(), margins, picture_);
}
