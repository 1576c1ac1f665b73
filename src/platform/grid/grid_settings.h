#pragma once

#include <array>
#include <cstdint>

#include "platform/grid/grid_cell.h"

// The font of every cell without one of its own: "宋体", 9 points.
LogFont default_grid_font();

// The grid's own settings besides its shape. Everything here except the
// default font travels in the grid file's settings block; the defaults are
// those of a grid fresh from its definition.
struct GridSettings {
  GridColour grid_line_colour = 0x00C0C0C0;
  GridColour background_colour = 0x00FFFFFF;
  GridColour text_colour = 0x00000000;
  GridColour fourth_colour = 0x00000000;
  std::int32_t grid_lines = 3;  // 0 none, 1 horizontal, 2 vertical, 3 both
  bool rows_resizable = true;
  bool columns_resizable = true;
  bool editable = true;       // cells may be edited in place
  bool print_dialog = false;  // printing asks first with the print dialog
  bool selectable = false;
  bool further_option = false;
  bool alternate_colouring = false;
  bool alternate_by_rows = true;
  GridColour alternate_odd_colour = 0x00FFFFFF;
  GridColour alternate_even_colour = 0x00FFFFFF;

  std::array<char, 256> print_title{};  // GBK, followed by zero bytes
  std::array<char, 32> print_title_face{};
  std::int32_t print_title_height = 0;
  std::int32_t print_title_bold = 0;
  std::int32_t print_title_alignment = 2;  // 1 left, 3 right, anything else centred
  std::array<std::int32_t, 7> print_margins{60, 60, 40, 40, 20, 20, 20};

  LogFont default_font = default_grid_font();  // not saved

  bool operator==(const GridSettings&) const = default;
};
