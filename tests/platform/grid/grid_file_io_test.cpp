#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/grid/grid_file.h"
#include "platform/grid/grid_file_layout.h"
#include "platform/grid/page_grid_fixture.h"
#include "support/file_size_limit.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// A socket's name in the file system, as a listening program leaves it.
void make_socket_file(const fs::path& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(path.native().size(), sizeof address.sun_path);
  std::memcpy(address.sun_path, path.c_str(), path.native().size());
  EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ::close(fd);
}

// A fresh folder for one test, removed at its end.
class GridFileIo : public ::testing::Test {
 protected:
  fs::path path(const std::string& utf8_name) const { return folder_ / utf8_name; }

  TempFolder temp_{std::string("grid_file_io_") +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name()};
  fs::path folder_ = temp_.path();
};

TEST_F(GridFileIo, SaveAndLoadAFileWithAChineseName) {
  GridModel grid = page_grid_with(service_items());
  grid.set_selection(GridRange{1, 1, 3, 1});
  grid.set_focus_cell(CellPos{2, 1});
  ASSERT_TRUE(grid_save_to_file(grid, path("备份数据_1.data")));
  EXPECT_FALSE(grid.selection()) << "the save clears the grid's selection";
  EXPECT_FALSE(grid.focus_cell());
  ASSERT_TRUE(fs::exists(path("备份数据_1.data")));
  EXPECT_EQ(fs::file_size(path("备份数据_1.data")), grid_save_to_bytes(grid).size());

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
  EXPECT_EQ(fs::file_size(path("g.data")), grid_save_to_bytes(account).size());
  GridModel loaded;
  ASSERT_TRUE(grid_load_from_file(loaded, path("g.data")));
  EXPECT_EQ(loaded.row_count(), 7);
}

TEST_F(GridFileIo, SaveIntoAMissingFolderWritesNothing) {
  GridModel grid = page_grid_with(service_items());
  EXPECT_FALSE(grid_save_to_file(grid, path("missing/g.data")));
  EXPECT_FALSE(fs::exists(path("missing")));
  EXPECT_FALSE(grid_save_to_file(grid, ""));
}

// A save that fails part-way (the process may not grow a file past 1000 bytes
// here, as on a nearly full disk) leaves the earlier backup whole and nothing
// else behind.
TEST_F(GridFileIo, AFailedSaveLeavesTheEarlierFileAndNoOther) {
  GridModel account = page_grid_with(account_items());
  ASSERT_TRUE(grid_save_to_file(account, path("g.data")));
  const std::uintmax_t size = fs::file_size(path("g.data"));
  GridModel service = page_grid_with(service_items());
  {
    const FileSizeLimit limit(1000);
    EXPECT_FALSE(grid_save_to_file(service, path("g.data")));
    EXPECT_FALSE(grid_save_to_file(service, path("new.data")));
  }
  EXPECT_EQ(fs::file_size(path("g.data")), size);
  GridModel loaded;
  ASSERT_TRUE(grid_load_from_file(loaded, path("g.data")));
  EXPECT_EQ(loaded.row_count(), 7);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

// Anything but a regular file is refused at once: opening a pipe that nobody
// writes to would wait for ever, and a device may never end.
TEST_F(GridFileIo, LoadsThatCannotStartLeaveTheGrid) {
  fs::create_directories(path("folder"));
  std::ofstream(path("short.data")) << "EGRD";
  ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
  make_socket_file(path("socket"));
  const fs::path paths[] = {"",           path("none.data"), path("folder"), path("short.data"),
                            path("pipe"), path("socket"),    "/dev/zero",    "/dev/null"};
  for (const fs::path& file : paths) {
    GridModel grid = page_grid_with(service_items());
    const GridModel before = grid;
    EXPECT_FALSE(grid_load_from_file(grid, file)) << file;
    EXPECT_EQ(grid, before) << file;
  }
}

// A large file (sparse, so it costs no disk): a bad header is refused, and a
// good one with nothing in it loads an empty grid.
TEST_F(GridFileIo, ALargeFileLoadsLikeASmallOne) {
  const fs::path zeros = path("zeros.data");
  std::ofstream(zeros).close();
  fs::resize_file(zeros, std::uintmax_t{64} << 20);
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

// Bytes this process has read so far, from any file.
std::uint64_t bytes_read_so_far() {
  std::ifstream io("/proc/self/io");
  std::string field;
  std::uint64_t value = 0;
  while (io >> field >> value && field != "rchar:") {
  }
  return value;
}

// A good grid file padded with zeros (sparse, so it costs no disk) loads up to
// the size of the largest grid file; past it the file is refused before it is
// read, however large it is.
TEST_F(GridFileIo, AFileLargerThanAnyGridIsRefusedBeforeItIsRead) {
  GridModel service = page_grid_with(service_items());
  const fs::path padded = path("padded.data");
  const struct {
    const char* name;
    std::uint64_t size;
    bool loads;
  } cases[] = {{"a little padding", std::uint64_t{1} << 20, true},
               {"one byte past the largest grid file", grid_file_maximum_size + 1, false},
               {"40 GB", std::uint64_t{40} << 30, false}};
  for (const auto& c : cases) {
    ASSERT_TRUE(grid_save_to_file(service, padded));
    fs::resize_file(padded, c.size);
    GridModel grid = page_grid_with(account_items());
    const std::uint64_t read_before = bytes_read_so_far();
    EXPECT_EQ(grid_load_from_file(grid, padded), c.loads) << c.name;
    EXPECT_EQ(grid.row_count(), c.loads ? 11 : 7) << c.name;
    if (!c.loads) {
      EXPECT_LT(bytes_read_so_far() - read_before, 100'000U) << c.name;
    }
  }
}

}  // namespace
