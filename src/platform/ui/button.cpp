/*
 * Builds a push button whose GBK text is converted to UTF-8, and passes each click to
 * handlers.clicked when one is set.
 */
#include "platform/ui/button.h"

#include "platform/runtime/code_page.h"

Button::Button(QWidget* parent, const QRect& place, const GbkText& text, const QFont& font)
    : QPushButton(QString::fromStdString(gbk_to_utf8(text)), parent) {
  setGeometry(place);
  setFont(font);
  setFocusPolicy(Qt::StrongFocus);
  setAutoDefault(false);
  connect(this, &QPushButton::clicked, this, [this] {
    if (handlers.clicked) handlers.clicked();
  });
}
