/*
 * Builds the off-screen window in which the account page is drawn. It holds a skin, a stretched
 * base picture, placeholder labels and two picture boxes at fixed pixel places on a 1280 × 737
 * client. compose_account_page later replaces the texts, the avatar and the captions box's left
 * edge. The base picture can be swapped through set_base_picture and read back as bytes. Every
 * move of the window sends it back to the parking place.
 */
#include "compose/account_template_window.h"

#include "compose/template_label.h"
#include "compose/template_parking.h"
#include "compose/template_pictures.h"
#include "platform/ui/kit_skinned_window.h"
#include "platform/ui/resource_bytes.h"

// The shared template definition, 1280 wide, with this page's height of 737.
WindowDefinition account_template_window_definition() { return template_window_definition(737); }

// Made from the bottom of the stack up: a later child covers an earlier one.
// The base picture starts three pixels left of the window, so its last three
// columns leave the window's right edge to the skin.
AccountTemplateWindow::AccountTemplateWindow() : Window(account_template_window_definition()) {
  // Made first so that it lies below every other control.
  new KitSkinnedWindow(this, default_window_skin());
  account_base_picture_box = new KitPictureBox(this, {-3, 0, 1280, 737}, KitDisplayMode::stretch,
                                               resource_bytes(account_base_picture_resource));
  // The placeholder texts remain until compose_account_page sets each label.
  account_welcome_label =
      template_label(this, {868, 4, 240, 16},
                     {12, QColor(0xD5, 0xD5, 0xD5), right_middle, KitTextWrap::wrapped}, "修改项目1");
  account_nickname_label = template_label(this, {226, 136, 142, 24},
                                          {13, Qt::black, left_middle, KitTextWrap::one_line}, "修改项目2");
  // The avatar is shown fitted and centred in its 56 × 56 box, not stretched.
  account_avatar_picture_box = new KitPictureBox(this, {154, 118, 56, 56}, KitDisplayMode::fit_centred,
                                                 resource_bytes(avatar_placeholder_resource));
  account_number_label =
      template_label(this, {226, 156, 142, 24},
                     {12, QColor(0x99, 0x99, 0x99), left_middle, KitTextWrap::one_line}, "修改项目3");
  account_coin_label =
      template_label(this, {391, 182, 353, 40},
                     {24, QColor(0xFF, 0x45, 0x00), left_middle, KitTextWrap::one_line}, "修改项目4");
  account_points_label = template_label(
      this, {392, 239, 352, 40},
      {17, QColor(0x66, 0x66, 0x66), left_middle, KitTextWrap::one_line, KitTextRendering::plain_anti_alias},
      "修改项目5");
  // Made after the points and coin labels, so it covers them where they overlap. Its starting left
  // of 499 equals captions_base_left, so an item offset of 0 leaves it where it was made.
  account_captions_picture_box = new KitPictureBox(this, {499, 199, 128, 66}, KitDisplayMode::stretch,
                                                   resource_bytes(account_captions_resource));
  // Any position change runs the parking routine, which puts the window back at the parking place.
  handlers.position_changed = [this] { account_template_window_position_changed(*this); };
}

void AccountTemplateWindow::set_base_picture(const ByteSet& picture) {
  account_base_picture_box->set_picture(picture);
}

// This overload hands the picture box the encoded bytes together with their decoded form.
void AccountTemplateWindow::set_base_picture(const EncodedPicture& picture) {
  account_base_picture_box->set_picture(picture);
}

// Reads the bytes back from the base picture box.
const ByteSet& AccountTemplateWindow::base_picture() const { return account_base_picture_box->picture(); }

void account_template_window_position_changed(AccountTemplateWindow& window) { park_template_window(window); }
