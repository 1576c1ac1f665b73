#pragma once

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

// A press and release of the left mouse button a few pixels inside widget's
// top-left corner, delivered as the platform delivers a user's click.
inline void click_widget(QWidget& widget) {
  const QPointF inside(4, 4);
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, inside, widget.mapToGlobal(inside), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
  }
}
