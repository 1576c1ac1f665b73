#pragma once

#include <QPointer>

#include "app/message_window_controls.h"
#include "platform/runtime/gbk_text.h"
#include "platform/runtime/optional_arg.h"
#include "platform/ui/translucency.h"
#include "platform/ui/window.h"
#include "platform/ui/window_placement.h"

// The one way the program tells the user something: a small borderless box
// with one line of text and one button, coloured by a style, ringed by a soft
// shadow, with a chime. Modal; only the button closes it.

inline constexpr int default_message_width = 400;
inline constexpr int default_message_height = 120;
inline constexpr int message_button_top = 85;
inline constexpr int message_button_height = 35;

// The shadow round the box: a translucent window 13 pixels larger on every
// side, painted by the kit's window skin. It takes no input and is loaded
// before the box is shown, so the box stands above it.
class MessageFrameWindow : public Window {
  Q_OBJECT

 public:
  MessageFrameWindow();
};

class MessageWindow : public Window {
  Q_OBJECT

 public:
  MessageWindow();

  // Top of the stack first.
  MessageTextLabel* message_label;
  SuperButton* message_confirm_button;
  MessageCanvas* message_canvas;

  QPointer<MessageFrameWindow> frame_window;
};

WindowDefinition message_window_definition();
WindowDefinition message_frame_window_definition();

// Lays the box out from the message globals, centres it, colours it and puts
// the shadow round it when the desktop can show it there: it blends the
// shadow's soft edge (without a compositor that is a black band) and lets the
// program place the shadow's window (Wayland would put it anywhere).
void message_window_created(MessageWindow& window, bool with_shadow = desktop_blends_translucent_windows() &&
                                                                      program_places_windows());
// Keeps the shadow round the box.
void message_window_position_changed(MessageWindow& window);
// Closes the box, and the shadow with it, once the click has been handled.
void message_window_confirm_button_clicked(MessageWindow& window);
void message_frame_window_created(MessageFrameWindow& window);

// Style 1, 2 or 3; an empty caption shows "确 定"; the box is 400 x 120 unless
// given other sizes. Plays the chime and returns once the box has been closed.
void show_message_window(int style, const GbkText& text, const OptionalArg<GbkText>& caption = {},
                         OptionalArg<int> width = {}, OptionalArg<int> height = {});
