#include "platform/runtime/ensure_directory_exists.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

class EnsureDirectoryExists : public ::testing::Test {
 protected:
  TempFolder temp_{"ensure_directory_exists"};
  fs::path root = temp_.path();
};

// Names that GBK cannot hold (an emoji) are made as they are.
TEST_F(EnsureDirectoryExists, MakesEveryMissingFolderOfThePath) {
  const std::string tail = "prog😀Ω/备份/PC澜舟充值中心/20260305_090702";
  EXPECT_TRUE(ensure_directory_exists(root / tail / ""));
  EXPECT_TRUE(fs::is_directory(root / tail));
  // Without the trailing separator the last part is made all the same; an
  // existing path is fine.
  EXPECT_TRUE(ensure_directory_exists(root / tail / "下一层"));
  EXPECT_TRUE(fs::is_directory(root / tail / "下一层"));
  EXPECT_TRUE(ensure_directory_exists(root / tail));
}

TEST_F(EnsureDirectoryExists, FalseWhenAPartIsAFileOrThePathIsEmpty) {
  std::ofstream(root / "a_file") << "x";
  EXPECT_FALSE(ensure_directory_exists(root / "a_file"));
  EXPECT_FALSE(ensure_directory_exists(root / "a_file/below/"));
  EXPECT_FALSE(fs::exists(root / "a_file/below"));
  EXPECT_FALSE(ensure_directory_exists(""));
}

}  // namespace
