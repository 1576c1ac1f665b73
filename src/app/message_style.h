#pragma once

#include <QColor>
#include <cstdint>
#include <vector>

// A colour as the system holds it: 0x00BBGGRR.
constexpr std::int32_t rgb_colour(int red, int green, int blue) { return red | (green << 8) | (blue << 16); }
QColor colour_of(std::int32_t rgb);

// The six colours of a message style 1, 2 or 3, in this order: background,
// label text, button text, button background, hot button text, hot button
// background. Any other style has none.
std::vector<std::int32_t> message_style_colours(int style);
