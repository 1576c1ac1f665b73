/*
 * Works out where the message box and its shadow window stand on the screen.
 */
#include "app/message_window_geometry.h"

namespace {

// Halves in floating point and then cuts: a screen of 1081 and a box of 120 give 540.5 - 60 =
// 480.5, cut to 480.
int centred_edge(int screen, int box) { return static_cast<int>(screen / 2.0 - box / 2.0); }

}  // namespace

QPoint centred_message_place(const QSize& screen, const QSize& box) {
  return {centred_edge(screen.width(), box.width()), centred_edge(screen.height(), box.height())};
}

QRect message_frame_place(const QRect& box) {
  return box.adjusted(-message_shadow_width, -message_shadow_width, message_shadow_width,
                      message_shadow_width);
}
