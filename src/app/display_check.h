#pragma once

#include <memory>
#include <string>

struct xcb_connection_t;

// Whether the program has a display to show its windows on: the X server named
// by DISPLAY answers, or a Wayland display or a Qt platform is named. Without
// one Qt would abort; the program says so plainly instead, with the reason.
//
// The check's connection to the X server stays open until release(): an X
// server whose last client leaves resets itself, and the application's own
// connection, made right after the check, would wait for the reset or be
// refused while it runs. Release it once the application is made.
class DisplayCheck {
 public:
  DisplayCheck();  // checks at once

  bool reachable() const { return reachable_; }
  // Why there is no display, when there is none.
  const std::string& reason() const { return reason_; }

  void release() { connection_.reset(); }

 private:
  bool reachable_ = false;
  std::string reason_;
  std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> connection_;
};
