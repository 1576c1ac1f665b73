#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/grid/grid_file.h"
#include "platform/grid/page_grid_fixture.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder for one test, removed at its end.
class GridFileIo : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("grid_file_io_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  GbkText path(const std::string& utf8_name) const { return utf8_to_gbk((folder_ / utf8_name).string()); }
  fs::path native(const std::string& utf8_name) const { return folder_ / utf8_name; }

  fs::path folder_;
};

TEST_F(GridFileIo, SaveAndLoadAFileWithAGbkName) {
  GridModel grid = page_grid_with(service_items());
  grid.set_selection(GridRange{1, 1, 3, 1});
  grid.set_focus_cell(CellPos{2, 1});
  ASSERT_TRUE(grid_save_to_file(grid, path("备份数据_1.data")));
  EXPECT_FALSE(grid.selection()) << "the save clears the grid's selection";
  EXPECT_FALSE(grid.focus_cell());
  ASSERT_TRUE(fs::exists(native("备份数据_1.data"))) << "the GBK path names a UTF-8 file";
  EXPECT_EQ(fs::file_size(native("备份数据_1.data")), grid_save_to_bytes(grid).size());

  GridModel loaded = page_grid_with(account_items());
  ASSERT_TRUE(grid_load_from_file(loaded, path("备份数据_1.data")));
  EXPECT_EQ(loaded.row_count(), 11);
  EXPECT_EQ(loaded.cell_text(7, 1), grid.cell_text(7, 1));
}

TEST_F(GridFileIo, SavingTwiceLeavesOnlyTheSecondFile) {
  GridModel service = page_grid_with(service_items());
  GridModel account = page_grid_with(account_items());
  ASSERT_TRUE(grid_save_to_file(service, path("g.data")));
  ASSERT_TRUE(grid_save_to_file(account, path("g.data")));
  EXPECT_EQ(fs::file_size(native("g.data")), grid_save_to_bytes(account).size());
  GridModel loaded;
  ASSERT_TRUE(grid_load_from_file(loaded, path("g.data")));
  EXPECT_EQ(loaded.row_count(), 7);
}

TEST_F(GridFileIo, SaveIntoAMissingFolderWritesNothing) {
  GridModel grid = page_grid_with(service_items());
  EXPECT_FALSE(grid_save_to_file(grid, path("missing/g.data")));
  EXPECT_FALSE(fs::exists(native("missing")));
  EXPECT_FALSE(grid_save_to_file(grid, ""));
}

TEST_F(GridFileIo, LoadsThatCannotStartLeaveTheGrid) {
  fs::create_directories(native("folder"));
  std::ofstream(native("short.data")) << "EGRD";
  const GbkText paths[] = {"", path("none.data"), path("folder"), path("short.data"), "/dev/zero"};
  for (const GbkText& file : paths) {
    GridModel grid = page_grid_with(service_items());
    const GridModel before = grid;
    EXPECT_FALSE(grid_load_from_file(grid, file)) << file;
    EXPECT_EQ(grid, before) << file;
  }
}

// A gigabyte file (sparse, so it costs no disk) is mapped, not read: a bad
// header is refused at once, and a good one with nothing in it loads an empty grid.
TEST_F(GridFileIo, AGigabyteFileIsNotReadIntoMemory) {
  const fs::path zeros = native("zeros.data");
  std::ofstream(zeros).close();
  fs::resize_file(zeros, std::uintmax_t{1} << 30);
  GridModel grid = page_grid_with(service_items());
  EXPECT_FALSE(grid_load_from_file(grid, path("zeros.data")));
  EXPECT_EQ(grid.row_count(), 11);

  {
    std::fstream file(zeros, std::ios::in | std::ios::out | std::ios::binary);
    file.write("EGRD\x06\0\0\0", 8);
  }
  ASSERT_TRUE(grid_load_from_file(grid, path("zeros.data")));
  EXPECT_EQ(grid.row_count(), 0);
}

}  // namespace
