/*
 * Checks that a GridModel saved with grid_save_to_bytes and read back with grid_load_from_bytes
 * comes out equal and saves to the same bytes again. A load sets cell_changed on content cells, so
 * each comparison first clears those marks with clear_changed_marks. rich_grid puts non-default
 * values in the settings, cells, column types, merged ranges and both further lists. The version
 * tests rewrite its bytes with grid_bytes::as_version and check which parts older versions keep,
 * drop or leave to the target grid.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/grid/grid_file.h"
#include "platform/grid/grid_file_bytes.h"
#include "platform/grid/page_grid_fixture.h"

namespace {

// Clears only the cell_changed bit of each cell and leaves fixed and read-only marks alone. The
// grid that was saved carries no changed marks, so this lets a loaded grid compare equal to it.
void clear_changed_marks(GridModel& grid) {
  for (int row = 0; row < grid.row_count(); ++row) {
    for (int column = 0; column < grid.column_count(); ++column)
      grid.cell(row, column)->state &= ~cell_changed;
  }
}

// Builds a zero-filled array and copies the text's bytes without its terminator, so the text must
// fit in N bytes. The untouched tail stays zero, which keeps arrays equal after a round trip.
template <std::size_t N>
std::array<char, N> fixed_text(const char* text) {
  std::array<char, N> out{};
  std::memcpy(out.data(), text, std::strlen(text));
  return out;
}

// A grid that uses every part of the format.
GridModel rich_grid() {
  GridModel grid = page_grid_with(service_items());
  grid.set_column_count(3);
  grid.set_row_height(4, 40);
  grid.set_default_row_height(30);
  GridSettings& settings = grid.settings();
  settings.grid_line_colour = 0x112233;
  settings.grid_lines = 2;
  settings.selectable = true;
  settings.alternate_colouring = true;
  settings.alternate_even_colour = 0xEEEEEE;
  settings.print_title = fixed_text<256>("title");
  settings.print_title_face = fixed_text<32>("Face");
  settings.print_title_height = -20;
  settings.print_title_bold = 1;
  settings.print_margins[6] = 5;
  GridCell& cell = *grid.cell(3, 2);
  cell.text = "third";
  // The zero byte inside the picture checks that pictures, unlike texts, are kept whole past a
  // zero.
  cell.picture = {1, 2, 3, 0, 5};
  cell.check_value = 1;
  cell.font = settings.default_font;
  cell.font->weight = 700;
  cell.font->face_name = fixed_text<32>("Sans");
  cell.background_colour = 0x00FF00;
  cell.text_colour = 0x0000FF;
  cell.attribute = 4;
  cell.margin = 2;
  cell.second_attribute = true;
  grid.cell(4, 2)->check_value = -1;
  ColumnType type;
  type.column = 2;
  type.type = 3;
  type.first_text = fixed_text<8>("abc");
  type.second_text = fixed_text<12>("de");
  type.first_number = 5;
  type.second_number = 6;
  type.items = {fixed_text<100>("one"), fixed_text<100>("two")};
  // A default ColumnType next to a filled one checks that an empty record round-trips as well.
  grid.column_types() = {type, ColumnType{}};
  grid.merged_ranges() = {{1, 1, 1, 1, 2, 2}};
  grid.first_further_list() = {{1, 2, 3, 4}};
  grid.second_further_list() = {{5, 6, 7, 8}, {9, 10, 11, 12}};
  return grid;
}

// After a load, each content cell (column 1, rows 1 to 10) carries cell_changed. The fixed header
// row and key column do not.
TEST(GridFileRoundTrip, PageGridLoadsBackWithChangedMarksOnContent) {
  GridModel grid = page_grid_with(service_items());
  const ByteSet saved = grid_save_to_bytes(grid);
  GridModel loaded;
  ASSERT_TRUE(grid_load_from_bytes(loaded, saved));
  for (int row = 0; row < 11; ++row) {
    EXPECT_EQ(loaded.cell(row, 1)->state & cell_changed, row > 0 ? cell_changed : 0) << row;
    EXPECT_EQ(loaded.cell(row, 0)->state & cell_changed, 0) << row;
  }
  const ByteSet resaved = grid_save_to_bytes(loaded);
  // 22 is the 11 rows times 2 columns of the page grid, so after the load the saved bytes hold one
  // N9 entry per cell.
  EXPECT_EQ(grid_bytes::count_of(resaved, grid_bytes::N9), 22) << "a state record for each content cell too";
  clear_changed_marks(loaded);
  // Only once the marks are cleared do the model and its re-saved bytes match the original.
  EXPECT_EQ(loaded, grid);
  EXPECT_EQ(grid_save_to_bytes(loaded), saved);
}

TEST(GridFileRoundTrip, EveryPartOfTheFormatSurvives) {
  const GridModel grid = rich_grid();
  const ByteSet saved = grid_save_to_bytes(grid);
  GridModel loaded;
  ASSERT_TRUE(grid_load_from_bytes(loaded, saved));
  clear_changed_marks(loaded);
  EXPECT_EQ(loaded, grid);
  EXPECT_EQ(grid_save_to_bytes(loaded), saved);
}

TEST(GridFileRoundTrip, LoadReplacesAnotherPagesGridWholesale) {
  GridModel grid = page_grid_with(account_items());
  // The target starts with other rows, a selection and a focus cell. The load must replace shape
  // and contents and clear both, not merge into what was there.
  grid.set_selection(GridRange{1, 1, 2, 1});
  grid.set_focus_cell(CellPos{1, 1});
  ASSERT_TRUE(grid_load_from_bytes(grid, grid_save_to_bytes(page_grid_with(service_items()))));
  EXPECT_EQ(grid.row_count(), 11);
  EXPECT_EQ(grid.cell_text(3, 0), utf8_to_gbk("当前位置"));
  EXPECT_FALSE(grid.selection());
  EXPECT_FALSE(grid.focus_cell());
}

TEST(GridFileRoundTrip, OverlongTextsAndStrayZerosInText) {
  GridModel grid = page_grid_with(service_items());
  // 5000 bytes is longer than the 256-byte text field of version 5 files, so the current format
  // must store the full length.
  grid.set_cell_text(1, 1, std::string(5000, 'a'));
  grid.set_cell_text(2, 1, std::string("ab\0cd", 5));
  GridModel loaded;
  ASSERT_TRUE(grid_load_from_bytes(loaded, grid_save_to_bytes(grid)));
  EXPECT_EQ(loaded.cell_text(1, 1), std::string(5000, 'a'));
  EXPECT_EQ(loaded.cell_text(2, 1), "ab") << "a text ends at its first zero byte";
}

// A grid with non-default print settings, to see which versions take the file's.
GridModel grid_with_print_title(const char* title) {
  // Starts from page_grid_definition without filling it and changes the print title and first
  // margin. This way a load that keeps the grid's own print settings can be told apart from one
  // that takes the file's.
  GridModel grid = page_grid_definition();
  grid.settings().print_title = fixed_text<256>(title);
  grid.settings().print_margins[0] = 1;
  return grid;
}

TEST(GridFileVersions, OlderVersionsLoadTheSameTexts) {
  const ByteSet v6 = grid_save_to_bytes(rich_grid());
  // The version 6 bytes loaded into the same starting grid give the reference each older version
  // is compared with.
  GridModel from_v6 = grid_with_print_title("old");
  ASSERT_TRUE(grid_load_from_bytes(from_v6, v6));
  for (int version = 1; version <= 5; ++version) {
    SCOPED_TRACE(version);
    const ByteSet old = grid_bytes::as_version(v6, version);
    // as_version also writes the version number as a 32-bit integer at byte offset 4.
    EXPECT_EQ(grid_bytes::i32_at(old, 4), version);
    GridModel loaded = grid_with_print_title("old");
    ASSERT_TRUE(grid_load_from_bytes(loaded, old));
    ASSERT_EQ(loaded.row_count(), from_v6.row_count());
    ASSERT_EQ(loaded.column_count(), from_v6.column_count());
    for (int row = 0; row < loaded.row_count(); ++row) {
      EXPECT_EQ(loaded.row_height(row), from_v6.row_height(row));
      for (int column = 0; column < loaded.column_count(); ++column) {
        const GridCell& cell = *loaded.cell(row, column);
        const GridCell& expected = *from_v6.cell(row, column);
        EXPECT_EQ(cell.text, expected.text);
        EXPECT_EQ(cell.picture, expected.picture);
        EXPECT_EQ(cell.format, expected.format);
        EXPECT_EQ(cell.font, expected.font);
        // Version 1 has no states: fixed and changed marks only, read-only marks are lost.
        const std::int32_t state = version >= 2 ? expected.state : expected.state & ~cell_read_only;
        EXPECT_EQ(cell.state, state) << row << "," << column;
      }
    }
    EXPECT_EQ(loaded.column_types(), from_v6.column_types());
    EXPECT_EQ(loaded.merged_ranges(), from_v6.merged_ranges());
    // The first further list is not emptied by a load, the second is.
    const auto first_expected = version >= 3 ? from_v6.first_further_list() : std::vector<FurtherRecord>{};
    EXPECT_EQ(loaded.first_further_list(), first_expected);
    const auto second_expected = version >= 4 ? from_v6.second_further_list() : std::vector<FurtherRecord>{};
    EXPECT_EQ(loaded.second_further_list(), second_expected);
    // Print settings come from the file from version 5 on; before, the grid keeps its own.
    const GridSettings kept = version >= 5 ? from_v6.settings() : grid_with_print_title("old").settings();
    EXPECT_EQ(loaded.settings().print_title, kept.print_title);
    EXPECT_EQ(loaded.settings().print_margins, kept.print_margins);
    // Grid lines are expected from the file in every version, unlike the print title and margins.
    EXPECT_EQ(loaded.settings().grid_lines, from_v6.settings().grid_lines);
  }
}

TEST(GridFileVersions, Version5PageGridWith256ByteTexts) {
  const GridModel grid = page_grid_with(service_items());
  const ByteSet v5 = grid_bytes::as_version(grid_save_to_bytes(grid), 5);
  // Each record's length field and text (4 + L bytes) become one 256-byte field.
  std::size_t expected_size = grid_save_to_bytes(grid).size();
  for (const auto& record : grid_bytes::cell_records(grid_save_to_bytes(grid)))
    expected_size += 256 - (4 + record.text.size() + 1);
  EXPECT_EQ(v5.size(), expected_size);
  GridModel loaded;
  ASSERT_TRUE(grid_load_from_bytes(loaded, v5));
  for (int row = 0; row < 11; ++row) {
    for (int column = 0; column < 2; ++column)
      EXPECT_EQ(loaded.cell_text(row, column), grid.cell_text(row, column));
  }
}

}  // namespace
