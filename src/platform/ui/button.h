#pragma once

#include <QPushButton>
#include <functional>

#include "platform/runtime/gbk_text.h"

// A push button at its place in its parent, with its text and font. It takes
// the focus with the Tab key.
class Button : public QPushButton {
  Q_OBJECT

 public:
  Button(QWidget* parent, const QRect& place, const GbkText& text, const QFont& font);

  struct Handlers {
    std::function<void()> clicked;
  } handlers;
};
