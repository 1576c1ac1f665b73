/*
 * Handles the main window's save-to-desktop and copy buttons. Each takes the preview box's
 * picture, passes it to the picture-output routines, and shows a message window whose style and
 * text follow the result.
 */
#include "app/picture_output_handlers.h"

#include "app/main_window.h"
#include "app/message_window.h"
#include "compose/picture_output.h"
#include "compose/timestamp_text.h"
#include "platform/ui/picture_box.h"

namespace {

// A done result gets style 2; every other result gets style 1.
constexpr int success_style = 2;
constexpr int failure_style = 1;
// Only the save message sets a width; the copy message uses the message window's defaults.
constexpr int save_message_width = 400;

int style_of(PictureOutputResult result) {
  return result == PictureOutputResult::done ? success_style : failure_style;
}

}  // namespace

void main_window_save_to_desktop_button_clicked(MainWindow& window) {
  // The folder may come back empty. save_picture_to_folder checks the picture first, so an empty
  // preview reports no_picture even when there is also no desktop folder.
  const std::filesystem::path folder = desktop_folder();
  const GbkText name = desktop_picture_name(window.caption(), timestamp_text());
  const PictureOutputResult result =
      save_picture_to_folder(window.preview_picture_box->picture(), folder, name);
  show_message_window(style_of(result), save_message_text(result, name), {}, save_message_width);
}

void main_window_copy_button_clicked(MainWindow& window) {
  const PictureOutputResult result = copy_picture_to_clipboard(window.preview_picture_box->picture());
  show_message_window(style_of(result), copy_message_text(result));
}
