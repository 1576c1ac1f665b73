/*
 * Serialises a GridModel into a byte set in a fixed order: a header of magic, version and two zero
 * 16-bit fields, then the settings block, every row height and column width, the column types, the
 * merged ranges, the per-cell sections and the two further lists. Each per-cell section is written
 * by write_cell_records, which writes a cell's position first and rolls the output back with
 * cut_to when the cell has nothing for that section. A section's record count is only known after
 * the cells have been walked. Each count is therefore patched into the settings block's counts
 * area afterwards, using the block offset remembered before the block was written.
 */
#include "platform/grid/byte_writer.h"
#include "platform/grid/grid_file.h"
#include "platform/grid/grid_file_layout.h"

namespace {

void write_cell_body(const GridCell& cell, ByteWriter& out) {
  // The stored length counts the zero byte written after the text: text "ab" gives 3, then the
  // bytes a, b, 0.
  out.i32(static_cast<std::int32_t>(cell.text.size() + 1));
  out.bytes(cell.text);
  out.bytes(std::string_view("\0", 1));
  out.i32(cell.check_value);
  // Unlike the text length, the picture length has no terminator added.
  out.i32(static_cast<std::int32_t>(cell.picture.size()));
  out.bytes(cell.picture);
}

void write_font(const LogFont& font, ByteWriter& out) {
  // Five 32-bit fields come first, then eight single bytes, then the face name's bytes, with no
  // padding between them.
  for (std::int32_t value : {font.height, font.width, font.escapement, font.orientation, font.weight}) {
    out.i32(value);
  }
  for (std::uint8_t value : {font.italic, font.underline, font.strike_out, font.char_set, font.out_precision,
                             font.clip_precision, font.quality, font.pitch_and_family}) {
    // Each flag byte goes out as a one-byte view of the loop's local copy.
    out.bytes(std::string_view(reinterpret_cast<const char*>(&value), 1));
  }
  out.bytes(font.face_name);
}

// Appends one record per cell that calls for it, walking the cells row by row.
// write_rest writes what follows the row and column and returns true, or
// writes nothing and returns false when the cell has no record of this kind.
// Returns how many records it appended.
template <typename WriteRest>
std::int32_t write_cell_records(const GridModel& grid, ByteWriter& out, WriteRest write_rest) {
  std::int32_t count = 0;
  for (int row = 0; row < grid.row_count(); ++row) {
    for (int column = 0; column < grid.column_count(); ++column) {
      // Remembered so that, when write_rest declines the cell, the row and column just written can
      // be taken back off the output.
      const std::size_t record_start = out.size();
      out.i32(row);
      out.i32(column);
      if (write_rest(*grid.cell(row, column), out)) {
        ++count;
      } else {
        // Drops the row and column again, so a skipped cell leaves no bytes behind.
        out.cut_to(record_start);
      }
    }
  }
  return count;
}

void write_column_types(const std::vector<ColumnType>& types, ByteWriter& out) {
  for (const ColumnType& type : types) {
    out.i32(type.column);
    out.i32(type.type);
    out.bytes(type.first_text);
    out.bytes(type.second_text);
    out.i32(type.first_number);
    out.i32(type.second_number);
    // The item count comes before the items, and each item is written as its whole fixed-size
    // array.
    out.i32(static_cast<std::int32_t>(type.items.size()));
    for (const auto& item : type.items) out.bytes(item);
  }
}

void write_merged_ranges(const std::vector<MergedRange>& ranges, ByteWriter& out) {
  for (const MergedRange& range : ranges) {
    // Six 32-bit values per range: the master cell first, then top, left, bottom and right.
    for (std::int32_t value :
         {range.master_row, range.master_column, range.top, range.left, range.bottom, range.right}) {
      out.i32(value);
    }
  }
}

void write_further_list(const std::vector<FurtherRecord>& records, ByteWriter& out) {
  for (const FurtherRecord& record : records) {
    // Four 32-bit values per record, in array order.
    for (std::int32_t value : record) out.i32(value);
  }
}

SettingsBlock settings_block(const GridModel& grid) {
  const GridSettings& settings = grid.settings();
  SettingsBlock block;
  block.rows = grid.row_count();
  block.columns = grid.column_count();
  block.fixed_rows = grid.fixed_row_count();
  block.fixed_columns = grid.fixed_column_count();
  block.default_row_height = grid.default_row_height();
  block.default_column_width = grid.default_column_width();
  block.colours = {settings.grid_line_colour, settings.background_colour, settings.text_colour,
                   settings.fourth_colour};
  block.grid_lines = settings.grid_lines;
  block.options = {settings.rows_resizable,      settings.columns_resizable, settings.editable,
                   settings.print_dialog,        settings.selectable,        settings.further_option,
                   settings.alternate_colouring, settings.alternate_by_rows};
  block.alternate_colours = {settings.alternate_odd_colour, settings.alternate_even_colour};
  // These four list counts are known up front; the per-cell counts are patched in later by
  // grid_save_to_bytes.
  block.counts[column_type_count] = static_cast<std::int32_t>(grid.column_types().size());
  block.counts[merged_range_count] = static_cast<std::int32_t>(grid.merged_ranges().size());
  block.counts[first_further_count] = static_cast<std::int32_t>(grid.first_further_list().size());
  block.counts[second_further_count] = static_cast<std::int32_t>(grid.second_further_list().size());
  block.print_title = settings.print_title;
  block.print_title_face = settings.print_title_face;
  block.print_title_height = settings.print_title_height;
  block.print_title_bold = settings.print_title_bold;
  block.print_title_alignment = settings.print_title_alignment;
  block.print_margins = settings.print_margins;
  return block;
}

// Writes one settings field according to its type: a signed or unsigned 32-bit value, or a
// fixed-size character array as raw bytes.
struct SettingsFieldWriter {
  ByteWriter& out;
  void operator()(std::int32_t value) const { out.i32(value); }
  void operator()(std::uint32_t value) const { out.u32(value); }
  template <std::size_t N>
  void operator()(const std::array<char, N>& text) const {
    out.bytes(text);
  }
};

}  // namespace

ByteSet grid_save_to_bytes(const GridModel& grid) {
  ByteSet file;
  ByteWriter out(file);
  out.u32(grid_file_magic);
  out.i32(grid_file_version);
  // Two 16-bit fields that are always written as zero.
  out.u16(0);
  out.u16(0);
  // Offset of the settings block, needed later to patch the per-cell counts into it.
  const std::size_t settings_at = out.size();
  const SettingsBlock block = settings_block(grid);
  for_each_settings_field(block, SettingsFieldWriter{out});
  for (int row = 0; row < grid.row_count(); ++row) out.i32(grid.row_height(row));
  for (int column = 0; column < grid.column_count(); ++column) out.i32(grid.column_width(column));
  write_column_types(grid.column_types(), out);
  write_merged_ranges(grid.merged_ranges(), out);

  // The per-cell sections, each counted as it is written; the counts go into
  // the settings block afterwards.
  const auto put_count = [&](RecordCount count, std::int32_t value) {
    // Counts are 4 bytes each, in enum order, starting at settings_counts_offset within the block;
    // a count whose enum value is 2 lands at settings_at + settings_counts_offset + 8.
    out.i32_at(settings_at + settings_counts_offset + 4 * static_cast<std::size_t>(count), value);
  };
  put_count(cell_count, write_cell_records(grid, out, [](const GridCell& cell, ByteWriter& rest) {
              // A cell with no text, a zero check value and no picture gets no record, so a 3 by 2
              // grid with one filled cell yields one record and a count of 1.
              if (cell.text.empty() && cell.check_value == 0 && cell.picture.empty()) return false;
              write_cell_body(cell, rest);
              return true;
            }));
  const LogFont& default_font = grid.settings().default_font;
  put_count(font_count, write_cell_records(grid, out, [&](const GridCell& cell, ByteWriter& rest) {
              // Cells with no font of their own, or whose font looks like the grid default, are
              // skipped.
              if (!cell.font || fonts_look_alike(*cell.font, default_font)) return false;
              write_font(*cell.font, rest);
              return true;
            }));
  for (const CellValueSection& section : cell_value_sections()) {
    // One i32 is written per cell for which the section's value_of yields a value under the
    // current settings.
    put_count(section.count, write_cell_records(grid, out, [&](const GridCell& cell, ByteWriter& rest) {
                const std::optional<std::int32_t> value = section.value_of(cell, grid.settings());
                if (value) rest.i32(*value);
                return value.has_value();
              }));
  }
  // The further lists have no per-cell records; their counts were already set in the settings
  // block.
  write_further_list(grid.first_further_list(), out);
  write_further_list(grid.second_further_list(), out);
  return file;
}
