#include "platform/runtime/ensure_directory_exists.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/runtime/code_page.h"

namespace {

namespace fs = std::filesystem;

class EnsureDirectoryExists : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("ensure_directory_exists_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
  }
  void TearDown() override { fs::remove_all(root); }

  GbkText gbk_path(const std::string& utf8_tail) const { return utf8_to_gbk((root / utf8_tail).string()); }

  fs::path root;
};

TEST_F(EnsureDirectoryExists, MakesEveryMissingFolderOfAGbkPath) {
  const std::string tail = "备份/PC澜舟充值中心/20260305_090702";
  EXPECT_TRUE(ensure_directory_exists(gbk_path(tail) + "/"));
  EXPECT_TRUE(fs::is_directory(root / tail));
  // Without the trailing separator the last part is made all the same; an
  // existing path is fine.
  EXPECT_TRUE(ensure_directory_exists(gbk_path(tail + "/下一层")));
  EXPECT_TRUE(fs::is_directory(root / tail / "下一层"));
  EXPECT_TRUE(ensure_directory_exists(gbk_path(tail)));
}

TEST_F(EnsureDirectoryExists, FalseWhenAPartIsAFileOrThePathIsEmpty) {
  std::ofstream(root / "a_file") << "x";
  EXPECT_FALSE(ensure_directory_exists(gbk_path("a_file")));
  EXPECT_FALSE(ensure_directory_exists(gbk_path("a_file/below/")));
  EXPECT_FALSE(fs::exists(root / "a_file/below"));
  EXPECT_FALSE(ensure_directory_exists(""));
}

}  // namespace
