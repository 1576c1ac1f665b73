#include "platform/grid/grid_file_layout.h"

namespace {

std::optional<std::int32_t> when(bool present, std::int32_t value) {
  return present ? std::optional<std::int32_t>(value) : std::nullopt;
}

std::optional<std::int32_t> own_color(GridColor color, GridColor grid_color) {
  return when(is_real_color(color) && color != grid_color, static_cast<std::int32_t>(color));
}

}  // namespace

const std::array<CellValueSection, 7>& cell_value_sections() {
  static const std::array<CellValueSection, 7> sections = {{
      {kBackgroundColorCount,
       [](const GridCell& cell, const GridSettings& settings) {
         return own_color(cell.background_color, settings.background_color);
       },
       [](GridCell& cell, std::int32_t value) { cell.background_color = static_cast<GridColor>(value); }},
      {kTextColorCount,
       [](const GridCell& cell, const GridSettings& settings) {
         return own_color(cell.text_color, settings.text_color);
       },
       [](GridCell& cell, std::int32_t value) { cell.text_color = static_cast<GridColor>(value); }},
      {kFormatCount,
       [](const GridCell& cell, const GridSettings&) {
         return when(cell.format != kNewCellFormat, cell.format);
       },
       [](GridCell& cell, std::int32_t value) { cell.format = value; }},
      {kAttributeCount,
       [](const GridCell& cell, const GridSettings&) { return when(cell.attribute != 0, cell.attribute); },
       [](GridCell& cell, std::int32_t value) { cell.attribute = value; }},
      {kMarginCount,
       [](const GridCell& cell, const GridSettings&) {
         return when(cell.margin != kNewCellMargin, cell.margin);
       },
       [](GridCell& cell, std::int32_t value) { cell.margin = value; }},
      {kSecondAttributeCount,
       [](const GridCell& cell, const GridSettings&) { return when(cell.second_attribute, 1); },
       [](GridCell& cell, std::int32_t) { cell.second_attribute = true; }},
      {kStateCount,
       [](const GridCell& cell, const GridSettings&) { return when(cell.state != 0, cell.state); },
       [](GridCell& cell, std::int32_t value) { cell.state = value; }},
  }};
  return sections;
}
