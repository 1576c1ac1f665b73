#include "platform/grid/grid_file_layout.h"

namespace {

std::optional<std::int32_t> when(bool present, std::int32_t value) {
  return present ? std::optional<std::int32_t>(value) : std::nullopt;
}

std::optional<std::int32_t> own_colour(GridColour colour, GridColour grid_colour) {
  return when(is_real_colour(colour) && colour != grid_colour, static_cast<std::int32_t>(colour));
}

}  // namespace

const std::array<CellValueSection, 7>& cell_value_sections() {
  static const std::array<CellValueSection, 7> sections = {{
      {background_colour_count,
       [](const GridCell& cell, const GridSettings& settings) {
         return own_colour(cell.background_colour, settings.background_colour);
       },
       [](GridCell& cell, std::int32_t value) { cell.background_colour = static_cast<GridColour>(value); }},
      {text_colour_count,
       [](const GridCell& cell, const GridSettings& settings) {
         return own_colour(cell.text_colour, settings.text_colour);
       },
       [](GridCell& cell, std::int32_t value) { cell.text_colour = static_cast<GridColour>(value); }},
      {format_count,
       [](const GridCell& cell, const GridSettings&) {
         return when(cell.format != new_cell_format, cell.format);
       },
       [](GridCell& cell, std::int32_t value) { cell.format = value; }},
      {attribute_count,
       [](const GridCell& cell, const GridSettings&) { return when(cell.attribute != 0, cell.attribute); },
       [](GridCell& cell, std::int32_t value) { cell.attribute = value; }},
      {margin_count,
       [](const GridCell& cell, const GridSettings&) {
         return when(cell.margin != new_cell_margin, cell.margin);
       },
       [](GridCell& cell, std::int32_t value) { cell.margin = value; }},
      {second_attribute_count,
       [](const GridCell& cell, const GridSettings&) { return when(cell.second_attribute, 1); },
       [](GridCell& cell, std::int32_t) { cell.second_attribute = true; }},
      {state_count,
       [](const GridCell& cell, const GridSettings&) { return when(cell.state != 0, cell.state); },
       [](GridCell& cell, std::int32_t value) { cell.state = value; }},
  }};
  return sections;
}
