/*
 * Pins the bytes that grid_save_to_bytes writes for the page grid: the header, the settings block,
 * the row heights and column widths, the cell records and the 12-byte per-cell sections, each read
 * back through the grid_bytes offsets. Later tests cover the counts for the account grid, how
 * edits change the cell and state records, that an emptied grid still loads, and that only cells
 * that differ from a new cell get records.
 */
#include <gtest/gtest.h>

#include "platform/grid/grid_file.h"
#include "platform/grid/grid_file_bytes.h"
#include "platform/grid/page_grid_fixture.h"

namespace {

using namespace grid_bytes;

// One record of the N3 .. N9 sections: row, column and value, each a little-endian int32.
struct Record12 {
  std::int32_t row;
  std::int32_t column;
  std::int32_t value;

  bool operator==(const Record12&) const = default;
};

// Only valid for N3 .. N9, because the NA and NB records are 16 bytes, not 12.
std::vector<Record12> records12(const ByteSet& bytes, Count section) {
  std::vector<Record12> records;
  const std::size_t start = section_offset(bytes, section);
  for (std::int32_t i = 0; i < count_of(bytes, section); ++i) {
    const std::size_t at = start + 12 * static_cast<std::size_t>(i);
    records.push_back({i32_at(bytes, at), i32_at(bytes, at + 4), i32_at(bytes, at + 8)});
  }
  return records;
}

TEST(GridFileFormat, ServicePageGridAtStartByteForByte) {
  const std::vector<ItemRow> items = service_items();
  const ByteSet bytes = grid_save_to_bytes(page_grid_with(items));

  // The second int32 holds version 6, and the last four header bytes are zero.
  const ByteSet header = {0x45, 0x47, 0x52, 0x44, 6, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_TRUE(std::equal(header.begin(), header.end(), bytes.begin()));

  // These are the first 34 int32 of the settings block. Index 0 is the 11 rows (header plus ten
  // items) at rows_offset, and index 1 is the 2 columns at columns_offset.
  const std::int32_t settings[] = {11, 2, 1, 1,  24, 100, 0xC0C0C0, 0xFFFFFF, 0,        0, 3, 1,
                                   1,  1, 0, 0,  0,  0,   1,        0xFFFFFF, 0xFFFFFF, 0, 0, 22,
                                   0,  0, 0, 22, 0,  0,   0,        12,       0,        0};
  for (std::size_t i = 0; i < std::size(settings); ++i) {
    EXPECT_EQ(i32_at(bytes, settings_offset + 4 * i), settings[i]) << "settings offset " << 4 * i;
  }
  // 34 int32 end at 136, and everything up to 424 must be zero. Bytes 424..435 are not checked.
  // The seven margins end at 464, which is where body_offset starts.
  for (std::size_t offset = 136; offset < 424; ++offset)
    EXPECT_EQ(bytes[settings_offset + offset], 0) << offset;
  const std::int32_t margins[] = {60, 60, 40, 40, 20, 20, 20};
  for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(i32_at(bytes, settings_offset + 436 + 4 * i), margins[i]);

  // The body starts with the 11 row heights (4 bytes each, so 44 bytes), followed by the two
  // column widths at 44 and 48.
  for (std::size_t row = 0; row < 11; ++row) EXPECT_EQ(i32_at(bytes, body_offset + 4 * row), 24);
  EXPECT_EQ(i32_at(bytes, body_offset + 44), 80);
  EXPECT_EQ(i32_at(bytes, body_offset + 48), 160);

  // The expected records, in row-major order: the two header texts, then each item's key and
  // content. Every cell has format 0x825.
  std::vector<CellRecord> cells = {{0, 0, utf8_to_gbk("参数项目")}, {0, 1, utf8_to_gbk("项目内容")}};
  std::vector<Record12> formats = {{0, 0, 0x825}, {0, 1, 0x825}};
  for (int row = 1; row <= 10; ++row) {
    cells.push_back({row, 0, items[static_cast<std::size_t>(row - 1)].key});
    cells.push_back({row, 1, items[static_cast<std::size_t>(row - 1)].content});
    formats.push_back({row, 0, 0x825});
    formats.push_back({row, 1, 0x825});
  }
  // 52 = 11 row heights + 2 column widths, 4 bytes each. This shows that no column-type or
  // merged-range records come before the cells.
  ASSERT_EQ(cells_offset(bytes), body_offset + 52);
  EXPECT_EQ(cell_records(bytes), cells);
  // A cell record: row, column, L = length + 1, the text and its zero, check value 0, picture size 0.
  EXPECT_EQ(i32_at(bytes, body_offset + 52 + 8), 9);
  EXPECT_EQ(bytes[body_offset + 52 + 12 + 8], 0);
  EXPECT_EQ(i32_at(bytes, body_offset + 52 + 12 + 9), 0);
  EXPECT_EQ(i32_at(bytes, body_offset + 52 + 16 + 9), 0);

  // Each of the 22 cells has a format record.
  EXPECT_EQ(records12(bytes, N5), formats);
  // Only 12 state records: 0x10 for the header cells and for column 0 from row 3 on, 0x18 for
  // column 0 in rows 1 and 2. Column 1 below the header has none.
  std::vector<Record12> states = {{0, 0, 0x10}, {0, 1, 0x10}, {1, 0, 0x18}, {2, 0, 0x18}};
  for (int row = 3; row <= 10; ++row) states.push_back({row, 0, 0x10});
  EXPECT_EQ(records12(bytes, N9), states);
  // NA would begin where N9 ends; this equals the file size, so NA and NB hold no bytes.
  EXPECT_EQ(section_offset(bytes, NA), bytes.size()) << "the states are the last bytes";
}

// Six account items plus the header make 7 rows, so 14 cells, each with text and a format.
TEST(GridFileFormat, AccountPageGridCounts) {
  const ByteSet bytes = grid_save_to_bytes(page_grid_with(account_items()));
  EXPECT_EQ(i32_at(bytes, rows_offset), 7);
  EXPECT_EQ(count_of(bytes, N1), 14);
  EXPECT_EQ(count_of(bytes, N5), 14);
  EXPECT_EQ(count_of(bytes, N9), 8);
}

// Both edited cells get state 0x20, raising the state records from 12 to 14. Emptying (5, 1) drops
// its cell record, so 22 becomes 21.
TEST(GridFileFormat, EditsShowInCellAndStateRecords) {
  GridModel grid = page_grid_with(service_items());
  grid.end_cell_edit(3, 1, "x");
  grid.end_cell_edit(5, 1, "");
  const ByteSet bytes = grid_save_to_bytes(grid);
  EXPECT_EQ(count_of(bytes, N1), 21) << "the emptied cell loses its cell record";
  EXPECT_EQ(count_of(bytes, N5), 22) << "and keeps its format record";
  const std::vector<Record12> states = records12(bytes, N9);
  ASSERT_EQ(states.size(), 14u);
  EXPECT_EQ(states[5], (Record12{3, 1, 0x20})) << "row-major order: (3, 0) comes before (3, 1)";
  EXPECT_EQ(states[8], (Record12{5, 1, 0x20}));
}

// Column 1 is emptied below the header, leaving only the header and key texts. The file stays
// above grid_file_minimum_size and reloads with all 11 rows.
TEST(GridFileFormat, EmptiedPageGridStillOver540Bytes) {
  GridModel grid = page_grid_with(service_items());
  for (int row = 1; row < grid.row_count(); ++row) grid.end_cell_edit(row, 1, "");
  const ByteSet bytes = grid_save_to_bytes(grid);
  EXPECT_GT(bytes.size(), grid_file_minimum_size);
  GridModel loaded;
  EXPECT_TRUE(grid_load_from_bytes(loaded, bytes));
  EXPECT_EQ(loaded.row_count(), 11);
}

// Values equal to a new cell's, or to the grid's own, write nothing. A set check value still
// writes a cell record even though the cell has no text.
TEST(GridFileFormat, CellsOnlyWhereTheyDifferFromNew) {
  GridModel grid = page_grid_definition();
  grid.set_row_count(3);
  GridCell& cell = *grid.cell(1, 1);
  cell.background_colour = 0xFFFFFF;  // the grid's own: no record
  cell.text_colour = 0x0000FF;
  grid.cell(2, 1)->background_colour = 0x1000000;  // no real colour: no record
  grid.cell(2, 1)->check_value = 1;                // a cell record without text
  grid.cell(1, 0)->font = grid.settings().default_font;
  grid.cell(1, 0)->font->width = 7;  // looks the same: no record
  const ByteSet bytes = grid_save_to_bytes(grid);
  EXPECT_EQ(count_of(bytes, N1), 1);
  EXPECT_EQ(count_of(bytes, N2), 0);
  EXPECT_EQ(count_of(bytes, N3), 0);
  // The text colour 0x0000FF is the only N4 record, stored as value 0xFF.
  EXPECT_EQ(records12(bytes, N4), (std::vector<Record12>{{1, 1, 0xFF}}));
}

}  // namespace
