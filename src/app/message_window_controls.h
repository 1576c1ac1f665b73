#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QWidget>
#include <functional>

#include "platform/runtime/gbk_text.h"

// The message box's three controls.

// A canvas: a plain area of one background colour.
class MessageCanvas : public QWidget {
  Q_OBJECT

 public:
  MessageCanvas(QWidget* parent, const QRect& place);
  void set_background_colour(const QColor& colour);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor background_ = Qt::white;
};

// A transparent label: one line of text, centred both ways, not wrapped,
// drawn straight over what lies behind it.
class MessageTextLabel : public QWidget {
  Q_OBJECT

 public:
  MessageTextLabel(QWidget* parent, const QRect& place);
  void set_text(const GbkText& text);
  const GbkText& text() const { return text_; }
  void set_text_colour(const QColor& colour);
  const QColor& text_colour() const { return colour_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  GbkText text_;
  QColor colour_ = Qt::black;
};

// The colours of a super button in one state.
struct ButtonLook {
  QColor text;
  QColor background;
};

// A super button: a flat button with its own text and background colours for
// the normal, hot (mouse over it or pressed) and focused states.
class SuperButton : public QAbstractButton {
  Q_OBJECT

 public:
  SuperButton(QWidget* parent, const QRect& place);

  void set_caption(const GbkText& caption);
  const GbkText& caption() const { return caption_; }
  void set_looks(const ButtonLook& normal, const ButtonLook& hot, const ButtonLook& focused);
  // The look of the state the button is in now.
  const ButtonLook& current_look() const;

  struct Handlers {
    std::function<void()> clicked;
  } handlers;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  GbkText caption_;
  ButtonLook normal_{Qt::black, Qt::white};
  ButtonLook hot_{Qt::black, Qt::white};
  ButtonLook focused_{Qt::black, Qt::white};
};
