#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Width of the shadow round the message box, on every side.
inline constexpr int message_shadow_width = 13;

// The box's top-left corner in the middle of the screen: half the screen less
// half the box, worked out in fractions and cut towards zero.
QPoint centred_message_place(const QSize& screen, const QSize& box);

// Where the shadow window stands round a box.
QRect message_frame_place(const QRect& box);
