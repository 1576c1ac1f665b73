#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

#include "platform/runtime/gbk_text.h"
#include "platform/ui/kit_font.h"

// Whether a kit label's text stays on one line or breaks into lines at the
// box's width.
enum class KitTextWrap { one_line, wrapped };

// How a kit label draws its text. Written in the order of the fields, the
// flags by name: {14, grey, left_middle, KitTextWrap::wrapped}.
struct KitLabelLook {
  int pixel_size = 12;
  QColor colour = Qt::black;
  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
  KitTextWrap wrap = KitTextWrap::one_line;
  KitTextRendering rendering = KitTextRendering::grid_fit;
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
