/*
 * Damages a saved service-grid file in chosen ways and expects each load to fail with the target
 * grid exactly unchanged. This covers damage to the header and settings that are checked first,
 * and to the sections read later. Every shorter prefix of a good file must also fail. Records that
 * name cells outside the grid, and trailing bytes, are stepped over in an otherwise good load.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "platform/grid/grid_file.h"
#include "platform/grid/grid_file_bytes.h"
#include "platform/grid/page_grid_fixture.h"

namespace {

using namespace grid_bytes;

// A named change applied to the saved bytes before they are loaded.
struct Mutation {
  const char* name;
  std::function<void(ByteSet&)> apply;
};

ByteSet service_file() { return grid_save_to_bytes(page_grid_with(service_items())); }

// Loads the mutated service file into an account grid and expects a failure
// that leaves the account grid exactly as it was.
void expect_refused(const Mutation& mutation) {
  ByteSet bytes = service_file();
  mutation.apply(bytes);
  // Content that differs from the file, plus a focus cell, makes any partial load show up in the
  // comparison with before.
  GridModel grid = page_grid_with(account_items());
  grid.set_focus_cell(CellPos{1, 1});
  const GridModel before = grid;
  EXPECT_FALSE(grid_load_from_bytes(grid, bytes)) << mutation.name;
  EXPECT_EQ(grid, before) << mutation.name;
}

void set_count(ByteSet& bytes, Count count, std::int32_t value) {
  put_i32(bytes, count_offset(count), value);
}

// Inserts one column-type record with the given item count before the merged ranges.
void add_column_type(ByteSet& bytes, std::int32_t items) {
  // The record is 40 bytes with the item count at offset 36, matching cells_offset's step of 40 +
  // 100 per item.
  ByteSet record(40, 0);
  put_i32(record, 36, items);
  bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(cells_offset(bytes)), record.begin(),
               record.end());
  // This is set after the insert, so the cells_offset used for the insert still gave the position
  // as if there were no column types.
  set_count(bytes, NT, 1);
}

TEST(GridFileRefusal, ChecksBeforeLoading) {
  const Mutation cases[] = {
      {"539 bytes", [](ByteSet& b) { b.resize(539); }},
      {"a whole file under 540 bytes",
       [](ByteSet& b) {
         // A complete, well-formed file still fails when it is under 540 bytes, so the size check
         // is not only about truncation.
         GridModel tiny;
         tiny.set_row_count(1);
         tiny.set_column_count(1);
         b = grid_save_to_bytes(tiny);
         ASSERT_LT(b.size(), 540u);
       }},
      {"magic", [](ByteSet& b) { b[3] = 'X'; }},
      {"version 0", [](ByteSet& b) { put_i32(b, 4, 0); }},
      {"version 7", [](ByteSet& b) { put_i32(b, 4, 7); }},
      {"version -1", [](ByteSet& b) { put_i32(b, 4, -1); }},
      {"row heights beyond the end",
       [](ByteSet& b) { put_i32(b, rows_offset, static_cast<std::int32_t>(b.size())); }},
      {"rows 2^30", [](ByteSet& b) { put_i32(b, rows_offset, 1 << 30); }},
      {"rows negative", [](ByteSet& b) { put_i32(b, rows_offset, -1); }},
      {"rows INT_MIN", [](ByteSet& b) { put_i32(b, rows_offset, INT_MIN); }},
      {"column widths beyond the end",
       [](ByteSet& b) { put_i32(b, columns_offset, static_cast<std::int32_t>(b.size() / 4)); }},
      {"columns negative", [](ByteSet& b) { put_i32(b, columns_offset, -2); }},
      {"column types beyond the end",
       [](ByteSet& b) { set_count(b, NT, static_cast<std::int32_t>(b.size() / 40)); }},
      {"column types negative", [](ByteSet& b) { set_count(b, NT, -1); }},
      {"list items beyond the end",
       [](ByteSet& b) { add_column_type(b, static_cast<std::int32_t>(b.size() / 100)); }},
      {"list items negative", [](ByteSet& b) { add_column_type(b, -1); }},
      {"list items INT_MAX", [](ByteSet& b) { add_column_type(b, INT_MAX); }},
      {"merged ranges beyond the end",
       [](ByteSet& b) { set_count(b, NM, static_cast<std::int32_t>(b.size() / 24)); }},
      {"merged ranges negative", [](ByteSet& b) { set_count(b, NM, -5); }},
      {"more cells than a grid holds",
       [](ByteSet& b) {
         // 1100 x 1000 cells, with all the row heights and column widths present.
         put_i32(b, rows_offset, 1100);
         // The 2100 added int32 keep every height and width in bounds, so only the 1,100,000 cells
         // can cause the refusal.
         put_i32(b, columns_offset, 1000);
         b.resize(b.size() + 2100 * 4);
       }},
  };
  for (const Mutation& mutation : cases) expect_refused(mutation);
}

TEST(GridFileRefusal, HostileLaterSectionsFailWithoutTouchingTheGrid) {
  const auto first_cell = [](const ByteSet& b) { return cells_offset(b); };
  // The service file holds 22 cell and format records and 12 states, so 23 and 13 are each one
  // more than present. NA and NB are empty, so any count there runs past the end.
  const Mutation cases[] = {
      {"one cell too many", [](ByteSet& b) { set_count(b, N1, 23); }},
      {"cells INT_MAX", [](ByteSet& b) { set_count(b, N1, INT_MAX); }},
      {"cells negative", [](ByteSet& b) { set_count(b, N1, -1); }},
      {"text length negative", [&](ByteSet& b) { put_i32(b, first_cell(b) + 8, -1); }},
      {"text length zero", [&](ByteSet& b) { put_i32(b, first_cell(b) + 8, 0); }},
      {"text length INT_MAX", [&](ByteSet& b) { put_i32(b, first_cell(b) + 8, INT_MAX); }},
      {"text length past the end",
       [&](ByteSet& b) {
         // The text starts at offset 12, so this length ends it one byte past the file's end.
         put_i32(b, first_cell(b) + 8, static_cast<std::int32_t>(b.size() - first_cell(b) - 11));
       }},
      {"picture size negative", [&](ByteSet& b) { put_i32(b, first_cell(b) + 12 + 9 + 4, -1); }},
      {"picture size INT_MAX", [&](ByteSet& b) { put_i32(b, first_cell(b) + 12 + 9 + 4, INT_MAX); }},
      {"fonts INT_MAX", [](ByteSet& b) { set_count(b, N2, INT_MAX); }},
      {"fonts negative", [](ByteSet& b) { set_count(b, N2, INT_MIN); }},
      {"background colours too many", [](ByteSet& b) { set_count(b, N3, 1000); }},
      {"formats one too many", [](ByteSet& b) { set_count(b, N5, 23); }},
      {"margins negative", [](ByteSet& b) { set_count(b, N7, -1); }},
      {"states one too many", [](ByteSet& b) { set_count(b, N9, 13); }},
      {"states negative", [](ByteSet& b) { set_count(b, N9, -12); }},
      {"first further list beyond the end", [](ByteSet& b) { set_count(b, NA, 1); }},
      {"second further list beyond the end", [](ByteSet& b) { set_count(b, NB, 1); }},
      {"second further list negative", [](ByteSet& b) { set_count(b, NB, -1); }},
  };
  for (const Mutation& mutation : cases) expect_refused(mutation);
}

// The same grid is reused for every cut from 0 bytes up to one short of the whole, so the first
// change that slips through stops the test.
TEST(GridFileRefusal, EveryTruncationFails) {
  const ByteSet whole = service_file();
  GridModel grid = page_grid_with(account_items());
  const GridModel before = grid;
  for (std::size_t size = 0; size < whole.size(); ++size) {
    const ByteSet cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
    ASSERT_FALSE(grid_load_from_bytes(grid, cut)) << size;
    ASSERT_EQ(grid, before) << size;
  }
}

// A row of 99 and a column of -1 lie outside the 11 by 2 grid. These records are skipped instead
// of failing the load, as are the three trailing bytes.
TEST(GridFileRefusal, RecordsOutsideTheGridAreSteppedOver) {
  ByteSet bytes = service_file();
  put_i32(bytes, cells_offset(bytes), 99);            // first cell record's row
  put_i32(bytes, section_offset(bytes, N9) + 4, -1);  // first state record's column
  bytes.insert(bytes.end(), {1, 2, 3});               // bytes after the last section
  GridModel grid;
  ASSERT_TRUE(grid_load_from_bytes(grid, bytes));
  // The first cell record, which held the text of (0, 0), now points at row 99, so (0, 0) stays
  // empty.
  EXPECT_EQ(grid.cell_text(0, 0), "");
  EXPECT_EQ(grid.cell_text(0, 1), utf8_to_gbk("项目内容"));
  // The moved state record belonged to (0, 0).
  EXPECT_EQ(grid.cell(0, 0)->state, cell_fixed) << "still fixed from the fixed row count";
}

}  // namespace
