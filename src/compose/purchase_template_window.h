#pragma once

#include "platform/runtime/byte_set.h"
#include "platform/ui/window.h"

// The off-screen window in which the service-opening and the game top-up pages
// are composed. It parks itself at (2000, 2000) when created and stays loaded
// for the whole run.
class PurchaseTemplateWindow : public Window {
  Q_OBJECT

 public:
  PurchaseTemplateWindow();

  // The page's base picture, as encoded picture bytes.
  void set_base_picture(const ByteSet& picture);
  const ByteSet& base_picture() const { return base_picture_; }

 private:
  ByteSet base_picture_;
};

WindowDefinition purchase_template_window_definition();

void purchase_template_window_created(PurchaseTemplateWindow& window);
