#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

#include "platform/runtime/gbk_text.h"

// How a kit label draws its text.
struct KitLabelLook {
  int pixel_size = 12;
  QColor colour = Qt::black;
  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
  bool word_wrap = false;
  bool grid_fit = true;  // false: plain anti-aliasing without hinting
};

// The kit's label: one GBK text drawn in the label's box with the look's font,
// colour (at alpha 254), alignment and wrapping, on a transparent background,
// never outside the box. With wrapping off the text stays on one line and is cut
// at the box's edge.
class KitLabel : public QWidget {
  Q_OBJECT

 public:
  KitLabel(QWidget* parent, const QRect& place, const KitLabelLook& look, const GbkText& text);

  // A write redraws the label.
  void set_text(const GbkText& text);
  const GbkText& text() const { return text_; }
  const KitLabelLook& look() const { return look_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  GbkText text_;
  QString shown_;
  KitLabelLook look_;
  QFont font_;
};
