#include <algorithm>
#include <optional>

#include "platform/grid/byte_reader.h"
#include "platform/grid/grid_file.h"
#include "platform/grid/grid_file_layout.h"

namespace {

struct FileHead {
  int version = 0;
  SettingsBlock settings;
};

struct SettingsFieldReader {
  ByteReader& in;
  void operator()(std::int32_t& value) const { in.i32(value); }
  void operator()(std::uint32_t& value) const { in.u32(value); }
  template <std::size_t N>
  void operator()(std::array<char, N>& text) const {
    in.bytes(text);
  }
};

// Reads the header and the version's settings block; a block shorter than the
// full one leaves the fields it lacks at 0.
std::optional<FileHead> read_head(ByteReader& in) {
  std::uint32_t magic = 0;
  FileHead head;
  std::int32_t version = 0;
  if (!in.u32(magic) || magic != grid_file_magic || !in.i32(version) || version < 1 || version > 6 ||
      !in.skip(4)) {
    return std::nullopt;
  }
  head.version = version;
  std::span<const std::uint8_t> raw;
  if (!in.bytes(settings_block_size[static_cast<std::size_t>(version - 1)], raw)) return std::nullopt;
  std::array<std::uint8_t, full_settings_block_size> full{};
  std::copy(raw.begin(), raw.end(), full.begin());
  ByteReader block(full);
  for_each_settings_field(head.settings, SettingsFieldReader{block});
  return head;
}

bool column_types_fit(ByteReader& in, std::int32_t count) {
  if (!in.holds(count, column_type_record_size)) return false;
  for (std::int32_t i = 0; i < count; ++i) {
    std::int32_t items = 0;
    if (!in.skip(column_type_record_size - 4) || !in.i32(items) || !in.holds(items, column_type_item_size) ||
        !in.skip(static_cast<std::size_t>(items) * column_type_item_size)) {
      return false;
    }
  }
  return true;
}

// The checks made before anything is loaded. Besides the sizes of the
// sections up to the merged ranges, negative counts and a shape beyond what
// the grid can hold are refused too.
std::optional<FileHead> check_file(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < grid_file_minimum_size) return std::nullopt;
  ByteReader in(bytes);
  std::optional<FileHead> head = read_head(in);
  if (!head) return std::nullopt;
  const SettingsBlock& settings = head->settings;
  const bool fits = in.holds(settings.rows, 4) && in.skip(static_cast<std::size_t>(settings.rows) * 4) &&
                    in.holds(settings.columns, 4) &&
                    in.skip(static_cast<std::size_t>(settings.columns) * 4) &&
                    column_types_fit(in, settings.counts[column_type_count]) &&
                    in.holds(settings.counts[merged_range_count], merged_range_record_size);
  if (!fits || !GridModel::shape_fits(settings.rows, settings.columns)) return std::nullopt;
  return head;
}

void apply_settings(const FileHead& head, GridModel& grid) {
  const SettingsBlock& block = head.settings;
  GridSettings& settings = grid.settings();
  if (head.version >= 5) {
    settings.print_title = block.print_title;
    settings.print_title_face = block.print_title_face;
    settings.print_title_height = block.print_title_height;
    settings.print_title_bold = block.print_title_bold;
    settings.print_title_alignment = block.print_title_alignment;
    settings.print_margins = block.print_margins;
  }
  grid.set_row_count(block.rows);
  grid.set_default_row_height(block.default_row_height);
  grid.set_column_count(block.columns);
  grid.set_default_column_width(block.default_column_width);
  grid.set_fixed_row_count(block.fixed_rows);
  grid.set_fixed_column_count(block.fixed_columns);
  settings.grid_line_colour = block.colours[0];
  settings.background_colour = block.colours[1];
  settings.text_colour = block.colours[2];
  settings.fourth_colour = block.colours[3];
  settings.grid_lines = block.grid_lines;
  bool* const options[] = {
      &settings.rows_resizable,      &settings.columns_resizable, &settings.editable,
      &settings.print_dialog,        &settings.selectable,        &settings.further_option,
      &settings.alternate_colouring, &settings.alternate_by_rows};
  for (std::size_t i = 0; i < block.options.size(); ++i) *options[i] = block.options[i] != 0;
  settings.alternate_odd_colour = block.alternate_colours[0];
  settings.alternate_even_colour = block.alternate_colours[1];
}

bool read_sizes(ByteReader& in, GridModel& grid) {
  std::int32_t size = 0;
  for (int row = 0; row < grid.row_count(); ++row) {
    if (!in.i32(size)) return false;
    grid.set_row_height(row, size);
  }
  for (int column = 0; column < grid.column_count(); ++column) {
    if (!in.i32(size)) return false;
    grid.set_column_width(column, size);
  }
  return true;
}

bool read_column_types(ByteReader& in, std::int32_t count, GridModel& grid) {
  for (std::int32_t i = 0; i < count; ++i) {
    ColumnType type;
    std::int32_t items = 0;
    if (!in.i32(type.column) || !in.i32(type.type) || !in.bytes(type.first_text) ||
        !in.bytes(type.second_text) || !in.i32(type.first_number) || !in.i32(type.second_number) ||
        !in.i32(items) || !in.holds(items, column_type_item_size)) {
      return false;
    }
    type.items.resize(static_cast<std::size_t>(items));
    for (auto& item : type.items) in.bytes(item);
    grid.column_types().push_back(std::move(type));
  }
  return true;
}

bool read_merged_ranges(ByteReader& in, std::int32_t count, GridModel& grid) {
  if (!in.holds(count, merged_range_record_size)) return false;
  grid.merged_ranges().resize(static_cast<std::size_t>(count));
  for (MergedRange& range : grid.merged_ranges()) {
    for (std::int32_t* value :
         {&range.master_row, &range.master_column, &range.top, &range.left, &range.bottom, &range.right}) {
      in.i32(*value);
    }
  }
  return true;
}

// A length field is trusted only as far as the bytes that are left.
bool read_counted(ByteReader& in, std::span<const std::uint8_t>& out) {
  std::int32_t length = 0;
  return in.i32(length) && length >= 0 && in.bytes(static_cast<std::size_t>(length), out);
}

bool read_cell(ByteReader& in, int version, GridModel& grid) {
  std::int32_t row = 0;
  std::int32_t column = 0;
  std::int32_t check_value = 0;
  std::span<const std::uint8_t> text;
  std::span<const std::uint8_t> picture;
  if (!in.i32(row) || !in.i32(column)) return false;
  const bool text_read = version >= 6 ? read_counted(in, text) : in.bytes(old_cell_text_size, text);
  if (!text_read || !in.i32(check_value) || !read_counted(in, picture)) return false;
  if (GridCell* cell = grid.cell(row, column)) {
    cell->picture.assign(picture.begin(), picture.end());
    grid.load_cell_text(row, column, GbkText(text_before_zero(text)));
    cell->check_value = check_value;
  }
  return true;
}

bool read_cells(ByteReader& in, int version, std::int32_t count, GridModel& grid) {
  const std::size_t smallest_record =
      version >= 6 ? cell_record_fixed_size : cell_record_fixed_size - 4 + old_cell_text_size;
  if (!in.holds(count, static_cast<std::int64_t>(smallest_record))) return false;
  for (std::int32_t i = 0; i < count; ++i) {
    if (!read_cell(in, version, grid)) return false;
  }
  return true;
}

LogFont read_font(ByteReader& in) {
  LogFont font;
  for (std::int32_t* value : {&font.height, &font.width, &font.escapement, &font.orientation, &font.weight}) {
    in.i32(*value);
  }
  std::array<char, 8> flags{};
  in.bytes(flags);
  std::uint8_t* const targets[] = {&font.italic,   &font.underline,       &font.strike_out,
                                   &font.char_set, &font.out_precision,   &font.clip_precision,
                                   &font.quality,  &font.pitch_and_family};
  for (std::size_t i = 0; i < flags.size(); ++i) *targets[i] = static_cast<std::uint8_t>(flags[i]);
  in.bytes(font.face_name);
  return font;
}

// Reads count records of record_size bytes, each {row, column, rest}; read_rest
// takes the rest for an existing cell. Records of cells outside the grid are
// stepped over.
template <typename ReadRest>
bool read_cell_records(ByteReader& in, std::int32_t count, std::size_t record_size, GridModel& grid,
                       ReadRest read_rest) {
  if (!in.holds(count, static_cast<std::int64_t>(record_size))) return false;
  for (std::int32_t i = 0; i < count; ++i) {
    std::int32_t row = 0;
    std::int32_t column = 0;
    in.i32(row);
    in.i32(column);
    ByteReader rest = in;
    in.skip(record_size - 8);
    if (GridCell* cell = grid.cell(row, column)) read_rest(rest, *cell);
  }
  return true;
}

bool read_further_list(ByteReader& in, std::int32_t count, std::vector<FurtherRecord>& list) {
  if (!in.holds(count, further_record_size)) return false;
  list.resize(static_cast<std::size_t>(count));
  for (FurtherRecord& record : list) {
    for (std::int32_t& value : record) in.i32(value);
  }
  return true;
}

bool read_cell_sections(ByteReader& in, const FileHead& head, GridModel& grid) {
  const auto& counts = head.settings.counts;
  if (!read_cells(in, head.version, counts[cell_count], grid)) return false;
  if (!read_cell_records(in, counts[font_count], font_record_size, grid,
                         [](ByteReader& rest, GridCell& cell) { cell.font = read_font(rest); })) {
    return false;
  }
  for (const CellValueSection& section : cell_value_sections()) {
    if (section.count == state_count && head.version < 2) continue;
    const bool read = read_cell_records(in, counts[section.count], cell_value_record_size, grid,
                                        [&section](ByteReader& rest, GridCell& cell) {
                                          std::int32_t value = 0;
                                          rest.i32(value);
                                          section.apply(cell, value);
                                        });
    if (!read) return false;
  }
  return true;
}

bool read_body(ByteReader& in, const FileHead& head, GridModel& grid) {
  const auto& counts = head.settings.counts;
  return read_sizes(in, grid) && read_column_types(in, counts[column_type_count], grid) &&
         read_merged_ranges(in, counts[merged_range_count], grid) && read_cell_sections(in, head, grid) &&
         (head.version < 3 ||
          read_further_list(in, counts[first_further_count], grid.first_further_list())) &&
         (head.version < 4 ||
          read_further_list(in, counts[second_further_count], grid.second_further_list()));
}

}  // namespace

bool grid_load_from_bytes(GridModel& grid, std::span<const std::uint8_t> bytes) {
  const std::optional<FileHead> head = check_file(bytes);
  if (!head) return false;
  // Read again from the start, past the head; everything goes into a fresh
  // grid that replaces the caller's only once the whole file has been read.
  ByteReader in(bytes);
  read_head(in);
  GridModel loaded = grid.emptied();
  apply_settings(*head, loaded);
  if (!read_body(in, *head, loaded)) return false;
  grid = std::move(loaded);
  return true;
}
