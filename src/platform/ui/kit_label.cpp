#include "platform/ui/kit_label.h"

#include <QPainter>
#include <QTextOption>

#include "platform/runtime/code_page.h"
#include "platform/ui/kit_font.h"

namespace {

constexpr int text_alpha = 254;

}  // namespace

KitLabel::KitLabel(QWidget* parent, const QRect& place, const KitLabelLook& look, const GbkText& text)
    : QWidget(parent), look_(look), font_(kit_font(look.pixel_size, look.rendering)) {
  setGeometry(place);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  set_text(text);
}

void KitLabel::set_text(const GbkText& text) {
  text_ = text;
  shown_ = QString::fromStdString(gbk_to_utf8(text));
  update();
}

void KitLabel::paintEvent(QPaintEvent* /*event*/) {
  if (shown_.isEmpty()) return;
  QPainter painter(this);
  painter.setClipRect(rect());
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setFont(font_);
  QColor colour = look_.colour;
  colour.setAlpha(text_alpha);
  painter.setPen(colour);

  // Lines break at word boundaries, and a word wider than the box breaks
  // anywhere; without wrapping the line runs on and the clip cuts it.
  QTextOption option(look_.alignment);
  option.setWrapMode(look_.wrap == KitTextWrap::wrapped ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                                        : QTextOption::NoWrap);
  painter.drawText(QRectF(rect()), shown_, option);
}
