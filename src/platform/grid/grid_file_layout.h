#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/grid/grid_cell.h"
#include "platform/grid/grid_settings.h"

// The fixed parts of the grid file shared by its writer and its reader.

inline constexpr std::uint32_t kGridFileMagic = 0x44524745;  // "EGRD"
inline constexpr std::size_t kGridHeaderSize = 12;
inline constexpr std::size_t kColumnTypeRecordSize = 40;
inline constexpr std::size_t kColumnTypeItemSize = 100;
inline constexpr std::size_t kMergedRangeRecordSize = 24;
inline constexpr std::size_t kFontRecordSize = 68;
inline constexpr std::size_t kCellValueRecordSize = 12;
inline constexpr std::size_t kFurtherRecordSize = 16;
inline constexpr std::size_t kOldCellTextSize = 256;  // the fixed text field before version 6

// Settings block size of versions 1 to 6; older blocks stop after the counts
// their version knows.
inline constexpr std::array<std::size_t, 6> kSettingsBlockSize = {124, 128, 132, 136, 464, 464};
inline constexpr std::size_t kFullSettingsBlockSize = 464;
inline constexpr std::size_t kSettingsCountsOffset = 84;  // where the record counts start in the block

// Record counts in the order the settings block stores them.
enum RecordCount : std::size_t {
  kColumnTypeCount,
  kMergedRangeCount,
  kCellCount,
  kFontCount,
  kBackgroundColorCount,
  kTextColorCount,
  kFormatCount,
  kAttributeCount,
  kMarginCount,
  kSecondAttributeCount,
  kStateCount,
  kFirstFurtherCount,
  kSecondFurtherCount,
  kRecordCountCount,
};

// The settings block field by field, as raw file values.
struct SettingsBlock {
  std::int32_t rows = 0;
  std::int32_t columns = 0;
  std::int32_t fixed_rows = 0;
  std::int32_t fixed_columns = 0;
  std::int32_t default_row_height = 0;
  std::int32_t default_column_width = 0;
  std::array<std::uint32_t, 4> colors{};  // grid lines, cell background, cell text, fourth
  std::int32_t grid_lines = 0;
  std::array<std::int32_t, 8> options{};  // row resize, column resize, edit, print dialog,
                                          // select, further, alternate on, alternate by rows
  std::array<std::uint32_t, 2> alternate_colors{};
  std::array<std::int32_t, kRecordCountCount> counts{};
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
  for (auto& color : block.colors) visit(color);
  visit(block.grid_lines);
  for (auto& option : block.options) visit(option);
  for (auto& color : block.alternate_colors) visit(color);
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
