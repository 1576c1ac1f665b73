#pragma once

#include "platform/runtime/byte_set.h"
#include "platform/ui/kit_label.h"
#include "platform/ui/kit_picture_box.h"
#include "platform/ui/picture_decoding.h"
#include "platform/ui/window.h"

// The off-screen window in which the account page is composed; the start-up
// window. It goes back to (2000, 2000) whenever anything moves it. Its
// controls are the kit's, stacked as the members are listed, the first on top;
// the window owns them.
class AccountTemplateWindow : public Window {
  Q_OBJECT

 public:
  AccountTemplateWindow();

  // The page's base picture, as encoded picture bytes; with their decoded
  // form when it is at hand or being made ahead.
  void set_base_picture(const ByteSet& picture);
  void set_base_picture(const EncodedPicture& picture);
  const ByteSet& base_picture() const;

  KitPictureBox* account_captions_picture_box;
  KitLabel* account_points_label;
  KitLabel* account_coin_label;
  KitLabel* account_number_label;
  KitPictureBox* account_avatar_picture_box;
  KitLabel* account_nickname_label;
  KitLabel* account_welcome_label;
  KitPictureBox* account_base_picture_box;
};

WindowDefinition account_template_window_definition();

void account_template_window_position_changed(AccountTemplateWindow& window);
