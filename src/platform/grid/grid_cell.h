#pragma once

#include <array>
#include <cstdint>

#include "platform/grid/boxed_optional.h"
#include "platform/runtime/byte_set.h"
#include "platform/runtime/gbk_text.h"

// A colour as 0x00BBGGRR. no_colour marks a cell without a colour of its own,
// where the grid's colour applies; anything above 0x00FFFFFF is no real colour.
using GridColour = std::uint32_t;
inline constexpr GridColour no_colour = 0xFF000000;
inline constexpr bool is_real_colour(GridColour colour) { return colour <= 0x00FFFFFF; }

// Cell state bits, as the grid file stores them.
inline constexpr std::int32_t cell_read_only = 0x08;
inline constexpr std::int32_t cell_fixed = 0x10;
inline constexpr std::int32_t cell_changed = 0x20;

// Cell text formats are DrawText flag sets.
inline constexpr std::int32_t format_left = 0x0;
inline constexpr std::int32_t format_center = 0x1;
inline constexpr std::int32_t format_right = 0x2;
inline constexpr std::int32_t format_vertical_center = 0x4;
inline constexpr std::int32_t format_bottom = 0x8;
inline constexpr std::int32_t format_word_break = 0x10;
inline constexpr std::int32_t format_single_line = 0x20;
inline constexpr std::int32_t format_no_prefix = 0x800;
inline constexpr std::int32_t new_cell_format =
    format_no_prefix | format_single_line | format_vertical_center;
inline constexpr std::int32_t new_cell_margin = 9;

// A font as a LOGFONTA describes it; the grid file stores it in that layout.
struct LogFont {
  std::int32_t height = 0;
  std::int32_t width = 0;
  std::int32_t escapement = 0;
  std::int32_t orientation = 0;
  std::int32_t weight = 0;
  std::uint8_t italic = 0;
  std::uint8_t underline = 0;
  std::uint8_t strike_out = 0;
  std::uint8_t char_set = 0;
  std::uint8_t out_precision = 0;
  std::uint8_t clip_precision = 0;
  std::uint8_t quality = 0;
  std::uint8_t pitch_and_family = 0;
  std::array<char, 32> face_name{};  // GBK, zero-terminated unless all 32 bytes are used

  bool operator==(const LogFont&) const = default;
};

// Whether two fonts look the same to the grid: face name (up to its zero),
// height, weight, italic, underline and strike-out agree. Other fields do not count.
bool fonts_look_alike(const LogFont& a, const LogFont& b);

// One cell. A fresh cell is what the grid makes for a new row or column. A
// grid holds up to a million of them, so the font that few cells have is kept
// out of line and the fields are ordered to leave no gaps (96 bytes).
struct GridCell {
  GbkText text;
  ByteSet picture;              // encoded picture bytes, empty when none
  BoxedOptional<LogFont> font;  // empty: the grid's default font
  std::int32_t check_value = 0;
  GridColour background_colour = no_colour;
  GridColour text_colour = no_colour;
  std::int32_t format = new_cell_format;
  std::int32_t attribute = 0;
  std::int32_t margin = new_cell_margin;
  bool second_attribute = false;
  std::int32_t state = 0;

  bool operator==(const GridCell&) const = default;
};
