/*
 * Shows a message box in three steps. show_message_window writes the text, caption, size and
 * colours into the program globals, plays the chime and loads a MessageWindow. The window's
 * created handler reads those globals back to lay out, centre and colour the box, and loads the
 * shadow window when the desktop allows it. After that, each move of the box moves the shadow with
 * it. The globals are the only channel between the call and the window, so they must be set before
 * load_window.
 */
#include "app/message_window.h"

#include "app/message_style.h"
#include "app/message_window_geometry.h"
#include "app/program_globals.h"
#include "platform/runtime/code_page.h"
#include "platform/ui/kit_skinned_window.h"
#include "platform/ui/resource_bytes.h"
#include "platform/ui/sound_player.h"
#include "platform/ui/window_layer.h"

namespace {

const QString message_sound_resource = QStringLiteral(":/message/message_sound.wav");
const QString message_shadow_resource = QStringLiteral(":/message/message_shadow.png");

// Read once, on first use, and kept for the rest of the run, so later messages reuse the same
// bytes.
const ByteSet& message_sound() {
  static const ByteSet sound = resource_bytes(message_sound_resource);
  return sound;
}

// The shadow picture, paired with the 13-pixel shadow width it surrounds the box by.
KitWindowSkin shadow_skin() { return {QImage(message_shadow_resource), message_shadow_width}; }

// Expects the six colours in message_style_colours' order. The palette gets the background too, so
// it matches the canvas. The focused look reuses the normal one, so only hovering or pressing
// changes the button's colours.
void colour_message_window(MessageWindow& window, const std::vector<std::int32_t>& colours) {
  if (colours.size() < 6) return;  // a style without colours keeps the box as defined
  const QColor background = colour_of(colours[0]);
  window.message_canvas->set_background_colour(background);
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, background);
  window.setPalette(palette);
  window.message_label->set_text_colour(colour_of(colours[1]));
  const ButtonLook normal{colour_of(colours[2]), colour_of(colours[3])};
  window.message_confirm_button->set_looks(normal, {colour_of(colours[4]), colour_of(colours[5])}, normal);
}

}  // namespace

// Starts at the default size; message_window_created then resizes the box to the requested width
// and height.
WindowDefinition message_window_definition() {
  WindowDefinition definition;
  definition.width = default_message_width;
  definition.height = default_message_height;
  definition.frame = WindowFrame::none;
  definition.always_on_top = true;
  definition.in_task_bar = false;
  return definition;
}

WindowDefinition message_frame_window_definition() {
  WindowDefinition definition;
  definition.width = 315;
  definition.height = 189;
  definition.frame = WindowFrame::none;
  definition.always_on_top = true;
  definition.in_task_bar = false;
  // Translucent so the soft edge of the shadow picture shows what lies behind it.
  definition.translucent = true;
  // Only the box takes clicks and the keyboard; the shadow must never come
  // between the user and the box.
  definition.takes_input = false;
  return definition;
}

MessageFrameWindow::MessageFrameWindow() : Window(message_frame_window_definition()) {
  new KitSkinnedWindow(this, shadow_skin());
  handlers.created = [this] { message_frame_window_created(*this); };
}

// Made from the bottom of the stack up: a later child covers an earlier one.
MessageWindow::MessageWindow() : Window(message_window_definition()) {
  // The canvas starts at 72 x 32; message_window_created stretches it over the whole box.
  message_canvas = new MessageCanvas(this, {0, 0, 72, 32});
  message_confirm_button =
      new SuperButton(this, {0, message_button_top, default_message_width, message_button_height});
  message_label = new MessageTextLabel(this, {0, 25, default_message_width, 32});
  // Dragging the text moves the box, and through position_changed the shadow follows.
  make_drag_handle(*message_label, *this);
  handlers.created = [this] { message_window_created(*this); };
  handlers.position_changed = [this] { message_window_position_changed(*this); };
  message_confirm_button->handlers.clicked = [this] { message_window_confirm_button_clicked(*this); };
}

void message_window_created(MessageWindow& window, bool with_shadow) {
  const ProgramGlobals& globals = program_globals();
  const int width = globals.message_width;
  const int height = globals.message_height;
  if (with_shadow) {
    // frame_window is a QPointer, so it reads null once the shadow window is destroyed; without a
    // shadow it stays null.
    window.frame_window = load_window(std::make_unique<MessageFrameWindow>(), &window);
  }
  window.message_confirm_button->set_caption(globals.message_button_caption);
  window.message_label->set_text(globals.message_text);
  // The controls are resized after the box. With the default 400 x 120, the label covers 0..85
  // down and the button 85..120.
  window.set_window_width(width);
  window.set_window_height(height);
  window.message_canvas->setGeometry(0, 0, width, height);
  window.message_label->setGeometry(0, 0, width, height - message_button_height);
  window.message_confirm_button->setGeometry(0, message_button_top, width, message_button_height);
  // Centred from the size just set: on a 1920 x 1080 screen, a 400 x 120 box goes to (760, 480).
  const QPoint place = centred_message_place({screen_width(), screen_height()},
                                             {window.window_width(), window.window_height()});
  window.set_window_left(place.x());
  window.set_window_top(place.y());
  // Coloured last. A style outside 1..3 gives no colours, so the controls keep their default white
  // looks.
  colour_message_window(window, globals.message_colours);
}

void message_window_position_changed(MessageWindow& window) {
  // A box shown without a shadow has nothing to move.
  if (!window.frame_window) return;
  // The shadow is the box grown by 13 on each side: a box at (760, 480) sized 400 x 120 gets a
  // shadow at (747, 467) sized 426 x 146.
  const QRect frame = message_frame_place(
      {window.window_left(), window.window_top(), window.window_width(), window.window_height()});
  window.frame_window->move_window(frame.x(), frame.y(), frame.width(), frame.height());
}

void message_window_confirm_button_clicked(MessageWindow& window) { destroy_window(window); }

void message_frame_window_created(MessageFrameWindow& /*window*/) {}

void show_message_window(int style, const GbkText& text, const OptionalArg<GbkText>& caption,
                         OptionalArg<int> width, OptionalArg<int> height) {
  ProgramGlobals& globals = program_globals();
  globals.message_text = text;
  // An empty caption counts as none given and shows the default text.
  globals.message_button_caption = caption.value.empty() ? utf8_to_gbk("确 定") : caption.value;
  globals.message_width = width.value_or(default_message_width);
  globals.message_height = height.value_or(default_message_height);
  globals.message_colours = message_style_colours(style);
  // The chime starts before the box is loaded.
  play_sound(message_sound());
  load_window(std::make_unique<MessageWindow>(), nullptr, true);
}
