#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

// The offsets of the matches an execution keeps, held in blocks of a fixed
// size, so that keeping one more never moves those kept before it: the list
// grows in small steps, each of which the execution's budget can follow,
// where one growing array would copy all it holds at each doubling.
class KeptOffsets {
 public:
  std::size_t size() const { return size_; }
  std::size_t operator[](std::size_t i) const { return (*blocks_[i / block_size])[i % block_size]; }

  void push_back(std::size_t offset) {
    if (size_ % block_size == 0) blocks_.push_back(std::make_unique_for_overwrite<Block>());
    (*blocks_.back())[size_ % block_size] = offset;
    ++size_;
  }

 private:
  static constexpr std::size_t block_size = 4096;  // 32 KB
  using Block = std::array<std::size_t, block_size>;

  std::vector<std::unique_ptr<Block>> blocks_;
  std::size_t size_ = 0;
};
