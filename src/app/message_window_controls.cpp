/*
 * Draws the message box's three controls by hand: each keeps its own text or colours, calls
 * update() when they change and paints itself in paintEvent. Texts are kept in GBK and converted
 * to Qt strings only when drawn or set as the button's text.
 */
#include "app/message_window_controls.h"

#include <QPainter>

#include "platform/runtime/code_page.h"
#include "platform/ui/control_font.h"

namespace {

constexpr int message_font_height = 14;

// Converts GBK to UTF-8, then UTF-8 to QString.
QString shown(const GbkText& text) { return QString::fromStdString(gbk_to_utf8(text)); }

}  // namespace

MessageCanvas::MessageCanvas(QWidget* parent, const QRect& place) : QWidget(parent) { setGeometry(place); }

void MessageCanvas::set_background_colour(const QColor& colour) {
  background_ = colour;
  update();
}

void MessageCanvas::paintEvent(QPaintEvent* /*event*/) { QPainter(this).fillRect(rect(), background_); }

MessageTextLabel::MessageTextLabel(QWidget* parent, const QRect& place) : QWidget(parent) {
  setGeometry(place);
  setFont(control_font(message_font_height));
}

void MessageTextLabel::set_text(const GbkText& text) {
  text_ = text;
  update();
}

void MessageTextLabel::set_text_colour(const QColor& colour) {
  colour_ = colour;
  update();
}

void MessageTextLabel::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setPen(colour_);
  painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, shown(text_));
}

SuperButton::SuperButton(QWidget* parent, const QRect& place) : QAbstractButton(parent) {
  setGeometry(place);
  setFont(control_font(message_font_height));
  // Takes focus by tab and by click, so the focused look can show.
  setFocusPolicy(Qt::StrongFocus);
  // Makes Qt repaint on mouse enter and leave, so a change in underMouse shows at once.
  setAttribute(Qt::WA_Hover);
  // Forwards Qt's clicked signal to the handler, and does nothing while no handler is set.
  connect(this, &QAbstractButton::clicked, this, [this] {
    if (handlers.clicked) handlers.clicked();
  });
}

void SuperButton::set_caption(const GbkText& caption) {
  caption_ = caption;
  // The GBK caption is kept for caption(), and its converted form becomes the Qt text that
  // paintEvent draws.
  setText(shown(caption));
}

void SuperButton::set_looks(const ButtonLook& normal, const ButtonLook& hot, const ButtonLook& focused) {
  normal_ = normal;
  hot_ = hot;
  focused_ = focused;
  update();
}

const ButtonLook& SuperButton::current_look() const {
  // Pressed or hovered wins over focus: a focused button under the mouse shows the hot look.
  if (isDown() || underMouse()) return hot_;
  return hasFocus() ? focused_ : normal_;
}

void SuperButton::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const ButtonLook& look = current_look();
  painter.fillRect(rect(), look.background);
  painter.setPen(look.text);
  painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
}
