#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// A counted sequence of bytes: picture data, sound data, file contents, HTTP
// bodies. The empty byte set stands for no value.
using ByteSet = std::vector<std::uint8_t>;

inline ByteSet to_byte_set(std::string_view bytes) { return ByteSet(bytes.begin(), bytes.end()); }

inline std::string_view as_chars(const ByteSet& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}
