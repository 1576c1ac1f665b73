#pragma once

#include "platform/runtime/byte_set.h"
#include "platform/ui/kit_label.h"
#include "platform/ui/kit_picture_box.h"
#include "platform/ui/picture_decoding.h"
#include "platform/ui/window.h"

// The off-screen window in which the service-opening and the game top-up pages
// are composed. It parks itself at (2000, 2000) when created and stays loaded
// for the whole run. Its controls are the kit's, stacked as the members are
// listed, the first on top; the window owns them.
class PurchaseTemplateWindow : public Window {
  Q_OBJECT

 public:
  PurchaseTemplateWindow();

  // The page's base picture, as encoded picture bytes; with their decoded
  // form when it is at hand or being made ahead.
  void set_base_picture(const ByteSet& picture);
  void set_base_picture(const EncodedPicture& picture);
  const ByteSet& base_picture() const;

  KitPictureBox* purchase_icon_picture_box;
  KitPictureBox* purchase_agree_tick_picture_box;
  KitLabel* purchase_terms_label;
  KitLabel* purchase_intro_label;
  KitLabel* purchase_subtitle_label;
  KitLabel* purchase_name_label;
  KitLabel* purchase_notice_label;
  KitLabel* purchase_breadcrumb_tail_label;
  KitLabel* purchase_breadcrumb_head_label;
  KitLabel* purchase_welcome_label;
  KitPictureBox* purchase_base_picture_box;
};

WindowDefinition purchase_template_window_definition();

void purchase_template_window_created(PurchaseTemplateWindow& window);
