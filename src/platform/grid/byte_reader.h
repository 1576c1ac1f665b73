#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

// Reads little-endian integers and raw bytes from a span. Every read checks
// what is left first: a read past the end fails and consumes nothing.
class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t remaining() const { return bytes_.size() - position_; }
  std::size_t position() const { return position_; }

  // Whether count records of record_size bytes are left; false for a negative count.
  bool holds(std::int64_t count, std::int64_t record_size) const {
    return count >= 0 && count <= static_cast<std::int64_t>(remaining()) / record_size;
  }

  bool u16(std::uint16_t& value) { return integer(value); }
  bool u32(std::uint32_t& value) { return integer(value); }
  bool i32(std::int32_t& value) {
    std::uint32_t raw = 0;
    if (!u32(raw)) return false;
    value = static_cast<std::int32_t>(raw);
    return true;
  }
  bool bytes(std::size_t count, std::span<const std::uint8_t>& out) {
    if (count > remaining()) return false;
    out = bytes_.subspan(position_, count);
    position_ += count;
    return true;
  }
  template <std::size_t N>
  bool bytes(std::array<char, N>& out) {
    std::span<const std::uint8_t> raw;
    if (!bytes(N, raw)) return false;
    std::memcpy(out.data(), raw.data(), N);
    return true;
  }
  bool skip(std::size_t count) {
    std::span<const std::uint8_t> ignored;
    return bytes(count, ignored);
  }

 private:
  template <typename T>
  bool integer(T& value) {
    std::span<const std::uint8_t> raw;
    if (!bytes(sizeof(T), raw)) return false;
    T result = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) result |= static_cast<T>(T{raw[i]} << (8 * i));
    value = result;
    return true;
  }

  std::span<const std::uint8_t> bytes_;
  std::size_t position_ = 0;
};

// The text up to the first zero byte (all of it when there is none).
inline std::string_view text_before_zero(std::span<const std::uint8_t> raw) {
  std::string_view all(reinterpret_cast<const char*>(raw.data()), raw.size());
  return all.substr(0, all.find('\0'));
}
