/*
 * Checks read_file_bytes against a ten-byte file. It returns the whole content only when the file
 * fits within the size bound and begins with the requested bytes. An empty start skips that check.
 */
#include "platform/grid/file_bytes.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// The size bound and the expected start, each at its edge.
TEST(FileBytes, ReadsAFileUpToItsBoundAndStartingAsExpected) {
  const TempFolder temp("file_bytes");
  const fs::path file = temp.path() / "ten.data";
  std::ofstream(file, std::ios::binary) << "EGRD012345";
  const std::array<std::uint8_t, 4> magic = {'E', 'G', 'R', 'D'};
  const std::array<std::uint8_t, 4> other = {'E', 'G', 'R', 'X'};
  // The file is exactly ten bytes, so a bound of 10 reads it and 9 refuses it. The other start
  // differs only in its fourth byte and must still fail.
  const struct {
    const char* name;
    std::span<const std::uint8_t> start;
    std::uint64_t max_size;
    bool read;
  } cases[] = {{"at the bound", magic, 10, true},
               {"one byte past the bound", magic, 9, false},
               {"another start", other, 10, false},
               {"no start asked for", {}, 10, true}};
  for (const auto& c : cases) {
    const std::optional<ByteSet> bytes = read_file_bytes(file, c.start, c.max_size);
    ASSERT_EQ(bytes.has_value(), c.read) << c.name;
    if (bytes) {
      // A successful read returns the start bytes too, not only what follows them.
      EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "EGRD012345") << c.name;
    }
  }
}

}  // namespace
