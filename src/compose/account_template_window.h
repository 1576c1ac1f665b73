#pragma once

#include "platform/runtime/byte_set.h"
#include "platform/ui/window.h"

// The off-screen window in which the account page is composed; the start-up
// window. It goes back to (2000, 2000) whenever anything moves it.
class AccountTemplateWindow : public Window {
  Q_OBJECT

 public:
  AccountTemplateWindow();

  // The page's base picture, as encoded picture bytes.
  void set_base_picture(const ByteSet& picture);
  const ByteSet& base_picture() const { return base_picture_; }

 private:
  ByteSet base_picture_;
};

WindowDefinition account_template_window_definition();

void account_template_window_position_changed(AccountTemplateWindow& window);
