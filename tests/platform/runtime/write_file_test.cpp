/*
 * Tests write_file in a fixture that gives each test its own temporary folder, reads files back
 * byte for byte and lists the folder's names. The tests check three things: a write creates or
 * replaces a file with the usual permissions; a write stopped part-way by a file size limit leaves
 * the earlier contents or no file at all; and paths that name nothing writable are refused,
 * leaving the folder as it was.
 */
#include "platform/runtime/write_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/runtime/byte_set.h"
#include "support/file_size_limit.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

class WriteFile : public ::testing::Test {
 protected:
  static std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Binary mode returns the bytes unchanged, so the text written can be compared as is.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Every name in the folder, so that nothing written aside stays unnoticed.
  std::vector<std::string> names() const {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder))
      found.push_back(entry.path().filename().string());
    // directory_iterator gives no fixed order, so the names are sorted before they are compared
    // with sorted lists.
    std::sort(found.begin(), found.end());
    return found;
  }

  TempFolder temp_{"write_file"};
  fs::path folder = temp_.path();
};

const ByteSet old_contents = to_byte_set("old contents");
const ByteSet new_contents = to_byte_set(std::string(4096, 'n'));

TEST_F(WriteFile, CreatesOrReplacesTheFileWithUsualPermissions) {
  const fs::path file = folder / "备份数据_1.data";
  ASSERT_TRUE(write_file(file, old_contents));
  EXPECT_EQ(contents(file), "old contents");
  ASSERT_TRUE(write_file(file, new_contents));
  EXPECT_EQ(contents(file), std::string(4096, 'n'));
  ASSERT_TRUE(write_file(folder / "empty", {}));
  EXPECT_EQ(fs::file_size(folder / "empty"), 0U);
  EXPECT_EQ(names(), (std::vector<std::string>{"empty", "备份数据_1.data"}));

  // The umask can only be read by setting it, so it is set to 0 and put straight back. With a mask
  // of 022 the file must come out as 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  EXPECT_EQ(static_cast<mode_t>(fs::status(file).permissions()), 0666 & ~mask);
}

// A write that fails part-way (here the process may not grow a file past 100
// bytes, as on a nearly full disk) leaves the old file whole, or no file.
TEST_F(WriteFile, AFailedWriteLeavesTheOldFileOrNone) {
  const fs::path file = folder / "g.data";
  ASSERT_TRUE(write_file(file, old_contents));
  {
    // The limit lasts until the end of this block. 4096 bytes pass 100, so both the replacing
    // write and the new write fail.
    const FileSizeLimit limit(100);
    EXPECT_FALSE(write_file(file, new_contents));
    EXPECT_FALSE(write_file(folder / "new.data", new_contents));
  }
  EXPECT_EQ(contents(file), "old contents");
  EXPECT_EQ(names(), std::vector<std::string>{"g.data"});
}

TEST_F(WriteFile, RefusesPathsItCannotWrite) {
  fs::create_directories(folder / "a_folder");
  // An empty path, a path inside a missing folder, an existing folder, and a path that ends in a
  // separator.
  const fs::path paths[] = {"", folder / "missing" / "g.data", folder / "a_folder", folder / ""};
  for (const fs::path& path : paths) EXPECT_FALSE(write_file(path, old_contents)) << path;
  EXPECT_TRUE(fs::is_empty(folder / "a_folder"));
  EXPECT_EQ(names(), std::vector<std::string>{"a_folder"});
}

}  // namespace
