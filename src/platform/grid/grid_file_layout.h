#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/grid/grid_cell.h"
#include "platform/grid/grid_model.h"
#include "platform/grid/grid_settings.h"

// The fixed parts of the grid file shared by its writer and its reader.

inline constexpr std::uint32_t grid_file_magic = 0x44524745;  // "EGRD"
inline constexpr std::size_t grid_header_size = 12;
inline constexpr std::size_t column_type_record_size = 40;
inline constexpr std::size_t column_type_item_size = 100;
inline constexpr std::size_t merged_range_record_size = 24;
inline constexpr std::size_t font_record_size = 68;
inline constexpr std::size_t cell_value_record_size = 12;
inline constexpr std::size_t further_record_size = 16;
inline constexpr std::size_t old_cell_text_size = 256;  // the fixed text field before version 6
// A cell record without its text and picture: row, column, L, check value, P.
inline constexpr std::size_t cell_record_fixed_size = 20;

// Settings block size of versions 1 to 6; older blocks stop after the counts
// their version knows.
inline constexpr std::array<std::size_t, 6> settings_block_size = {124, 128, 132, 136, 464, 464};
inline constexpr std::size_t full_settings_block_size = 464;
inline constexpr std::size_t settings_counts_offset = 84;  // where the record counts start in the block

// Record counts in the order the settings block stores them.
enum RecordCount : std::size_t {
  column_type_count,
  merged_range_count,
  cell_count,
  font_count,
  background_colour_count,
  text_colour_count,
  format_count,
  attribute_count,
  margin_count,
  second_attribute_count,
  state_count,
  first_further_count,
  second_further_count,
  record_count_count,
};

// The largest file that holds a grid the reader takes, so that a larger one is
// refused before it is read. A grid holds at most GridModel::max_cells cells;
// its file is largest with the header, the full settings block, a height and a
// width for each row and column of the longest shape (max_cells rows, one
// column), and for every cell a record in each of the thirteen lists, its cell
// record with a text as long as the fixed field of the older versions and no
// picture. Texts and pictures longer than that are taken as long as the file
// as a whole stays within this size (about 528 MiB).
inline constexpr std::uint64_t grid_file_maximum_size =
    grid_header_size + full_settings_block_size + 4 * (GridModel::max_cells + 1) +
    GridModel::max_cells *
        (column_type_record_size + merged_range_record_size + cell_record_fixed_size + old_cell_text_size +
         font_record_size + 7 * cell_value_record_size + 2 * further_record_size);

// The settings block field by field, as raw file values.
struct SettingsBlock {
  std::int32_t rows = 0;
  std::int32_t columns = 0;
  std::int32_t fixed_rows = 0;
  std::int32_t fixed_columns = 0;
  std::int32_t default_row_height = 0;
  std::int32_t default_column_width = 0;
  std::array<std::uint32_t, 4> colours{};  // grid lines, cell background, cell text, fourth
  std::int32_t grid_lines = 0;
  std::array<std::int32_t, 8> options{};  // row resize, column resize, edit, print dialog,
                                          // select, further, alternate on, alternate by rows
  std::array<std::uint32_t, 2> alternate_colours{};
  std::array<std::int32_t, record_count_count> counts{};
  std::array<char, 256> print_title{};
  std::array<char, 32> print_title_face{};
  std::int32_t print_title_height = 0;
  std::int32_t print_title_bold = 0;
  std::int32_t print_title_alignment = 0;
  std::array<std::int32_t, 7> print_margins{};
};

// Visits every field of the block in file order; visit takes an integer or a
// fixed char array. One list of fields serves the writer and the reader.
template <typename Block, typename Visit>
void for_each_settings_field(Block& block, Visit&& visit) {
  visit(block.rows);
  visit(block.columns);
  visit(block.fixed_rows);
  visit(block.fixed_columns);
  visit(block.default_row_height);
  visit(block.default_column_width);
  for (auto& colour : block.colours) visit(colour);
  visit(block.grid_lines);
  for (auto& option : block.options) visit(option);
  for (auto& colour : block.alternate_colours) visit(colour);
  for (auto& count : block.counts) visit(count);
  visit(block.print_title);
  visit(block.print_title_face);
  visit(block.print_title_height);
  visit(block.print_title_bold);
  visit(block.print_title_alignment);
  for (auto& margin : block.print_margins) visit(margin);
}

// The 12-byte {row, column, value} sections, in file order. A cell has a
// record when value_of gives one; a loaded record goes back through apply.
struct CellValueSection {
  RecordCount count;
  std::optional<std::int32_t> (*value_of)(const GridCell& cell, const GridSettings& settings);
  void (*apply)(GridCell& cell, std::int32_t value);
};

const std::array<CellValueSection, 7>& cell_value_sections();
