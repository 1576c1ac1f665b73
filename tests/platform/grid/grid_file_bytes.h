#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/runtime/byte_set.h"

// Reading and patching grid files in tests, by the offsets of the format.
namespace grid_bytes {

inline constexpr std::size_t settings_offset = 12;  // the settings block follows the header
inline constexpr std::size_t rows_offset = settings_offset + 0;
inline constexpr std::size_t columns_offset = settings_offset + 4;
inline constexpr std::size_t counts_offset = settings_offset + 84;  // NT, NM, N1 .. N9, NA, NB
inline constexpr std::size_t body_offset = settings_offset + 464;   // row heights of a version-6 file

// Index of a count in the settings block, from counts_offset.
enum Count { NT, NM, N1, N2, N3, N4, N5, N6, N7, N8, N9, NA, NB };

inline std::size_t count_offset(Count count) { return counts_offset + 4 * static_cast<std::size_t>(count); }

inline std::int32_t i32_at(const ByteSet& bytes, std::size_t offset) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value |= std::uint32_t{bytes.at(offset + i)} << (8 * i);
  return static_cast<std::int32_t>(value);
}

inline void put_i32(ByteSet& bytes, std::size_t offset, std::int32_t value) {
  for (std::size_t i = 0; i < 4; ++i)
    bytes.at(offset + i) = static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i));
}

inline void append_i32(ByteSet& bytes, std::int32_t value) {
  bytes.resize(bytes.size() + 4);
  put_i32(bytes, bytes.size() - 4, value);
}

inline std::int32_t count_of(const ByteSet& bytes, Count count) { return i32_at(bytes, count_offset(count)); }

// Where the cell records of a version-6 file start.
inline std::size_t cells_offset(const ByteSet& bytes) {
  std::size_t offset =
      body_offset + 4 * static_cast<std::size_t>(i32_at(bytes, rows_offset) + i32_at(bytes, columns_offset));
  for (std::int32_t i = 0; i < count_of(bytes, NT); ++i)
    offset += 40 + 100 * static_cast<std::size_t>(i32_at(bytes, offset + 36));
  return offset + 24 * static_cast<std::size_t>(count_of(bytes, NM));
}

// Where the cell-value section of the given count starts in a version-6 file
// (N3 .. N9 have 12-byte records; NA, NB 16-byte ones).
inline std::size_t section_offset(const ByteSet& bytes, Count section) {
  std::size_t offset = cells_offset(bytes);
  for (std::int32_t i = 0; i < count_of(bytes, N1); ++i) {
    const std::size_t text = static_cast<std::size_t>(i32_at(bytes, offset + 8));
    offset += 20 + text + static_cast<std::size_t>(i32_at(bytes, offset + 16 + text));
  }
  if (section == N1) return cells_offset(bytes);
  offset += 68 * static_cast<std::size_t>(count_of(bytes, N2));
  for (int c = N3; c < section; ++c)
    offset += (c >= NA ? 16 : 12) * static_cast<std::size_t>(count_of(bytes, static_cast<Count>(c)));
  return offset;
}

struct CellRecord {
  std::int32_t row;
  std::int32_t column;
  std::string text;

  bool operator==(const CellRecord&) const = default;
};

inline std::vector<CellRecord> cell_records(const ByteSet& bytes) {
  std::vector<CellRecord> records;
  std::size_t offset = cells_offset(bytes);
  for (std::int32_t i = 0; i < count_of(bytes, N1); ++i) {
    const auto length = static_cast<std::size_t>(i32_at(bytes, offset + 8));
    std::string text(reinterpret_cast<const char*>(bytes.data()) + offset + 12, length);
    records.push_back({i32_at(bytes, offset), i32_at(bytes, offset + 4), text.substr(0, text.find('\0'))});
    offset += 20 + length + static_cast<std::size_t>(i32_at(bytes, offset + 16 + length));
  }
  return records;
}

// The same grid as an older version writes it: settings block cut to the
// version's size, 256-byte text fields before version 6, and the sections the
// version does not know (states before 2, further lists before 3 and 4) left out.
inline ByteSet as_version(const ByteSet& v6, int version) {
  static constexpr std::size_t block_size[] = {124, 128, 132, 136, 464, 464};
  ByteSet out(v6.begin(), v6.begin() + settings_offset);
  put_i32(out, 4, version);
  out.insert(out.end(), v6.begin() + settings_offset, v6.begin() + settings_offset + block_size[version - 1]);
  const std::size_t cells = cells_offset(v6);
  out.insert(out.end(), v6.begin() + body_offset, v6.begin() + cells);
  std::size_t offset = cells;
  for (std::int32_t i = 0; i < count_of(v6, N1); ++i) {
    const auto length = static_cast<std::size_t>(i32_at(v6, offset + 8));
    const auto picture = static_cast<std::size_t>(i32_at(v6, offset + 16 + length));
    const std::size_t end = offset + 20 + length + picture;
    if (version >= 6) {
      out.insert(out.end(), v6.begin() + offset, v6.begin() + end);
    } else {
      out.insert(out.end(), v6.begin() + offset, v6.begin() + offset + 8);
      ByteSet text(256, 0);
      std::memcpy(text.data(), v6.data() + offset + 12, std::min<std::size_t>(length, 255));
      out.insert(out.end(), text.begin(), text.end());
      out.insert(out.end(), v6.begin() + offset + 12 + length, v6.begin() + end);
    }
    offset = end;
  }
  const Count last = version < 2 ? N9 : version < 3 ? NA : version < 4 ? NB : static_cast<Count>(NB + 1);
  const std::size_t known_end = last > NB ? v6.size() : section_offset(v6, last);
  out.insert(out.end(), v6.begin() + offset, v6.begin() + known_end);
  return out;
}

}  // namespace grid_bytes
