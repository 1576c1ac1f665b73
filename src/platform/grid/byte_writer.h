#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/runtime/byte_set.h"

// Appends little-endian integers and raw bytes to a byte set.
class ByteWriter {
 public:
  explicit ByteWriter(ByteSet& out) : out_(out) {}

  void u16(std::uint16_t value) {
    for (int shift = 0; shift < 16; shift += 8) out_.push_back(static_cast<std::uint8_t>(value >> shift));
  }
  void u32(std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out_.push_back(static_cast<std::uint8_t>(value >> shift));
  }
  void i32(std::int32_t value) { u32(static_cast<std::uint32_t>(value)); }
  // Overwrites four bytes already written, for a count known only afterwards.
  void i32_at(std::size_t offset, std::int32_t value) {
    for (std::size_t i = 0; i < 4; ++i) {
      out_.at(offset + i) = static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i));
    }
  }
  std::size_t size() const { return out_.size(); }
  // Drops what was written after size bytes.
  void cut_to(std::size_t size) { out_.resize(size); }

  void bytes(std::string_view data) { out_.insert(out_.end(), data.begin(), data.end()); }
  void bytes(const ByteSet& data) { out_.insert(out_.end(), data.begin(), data.end()); }
  template <std::size_t N>
  void bytes(const std::array<char, N>& data) {
    bytes(std::string_view(data.data(), N));
  }

 private:
  ByteSet& out_;
};
