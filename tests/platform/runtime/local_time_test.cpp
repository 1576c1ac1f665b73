/*
 * Checks current_time_part_text, which formats one part of a LocalTime, and checks that
 * local_time_now agrees with the C library clock.
 */
#include "platform/runtime/local_time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

TEST(CurrentTimePartText, GivesEachPartAsSpecified) {
  const LocalTime early{2026, 3, 7, 9, 5, 4, 123};
  const LocalTime late{2026, 12, 31, 23, 59, 58, 999};
  // Parts 1 to 6 are year, month, day, hour, minute and second, zero-padded to two digits except
  // the year. Parts 7 and 8 give month and day unpadded, and any other part gives an empty text.
  struct Case {
    int part;
    const char* early_text;
    const char* late_text;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {1, "2026", "2026"}, {2, "03", "12"}, {3, "07", "31"}, {4, "09", "23"}, {5, "05", "59"},
      {6, "04", "58"},     {7, "3", "12"},  {8, "7", "31"},  {0, "", ""},     {9, "", ""},
      {-1, "", ""},
  };
  // clang-format on
  for (const auto& c : cases) {
    EXPECT_EQ(current_time_part_text(c.part, early), c.early_text) << "part " << c.part;
    EXPECT_EQ(current_time_part_text(c.part, late), c.late_text) << "part " << c.part;
  }
  EXPECT_EQ(current_time_part_text(1, LocalTime{987, 1, 1, 0, 0, 0, 0}), "987");
  EXPECT_EQ(current_time_part_text(4, LocalTime{2026, 1, 1, 0, 0, 0, 0}), "00");
}

TEST(LocalTimeNow, MatchesTheSystemClock) {
  const std::time_t before = std::time(nullptr);
  const LocalTime now = local_time_now();
  // The fields are turned back into a time_t with mktime, with tm_isdst -1 letting it decide
  // daylight saving, and must land within 2 seconds of the time read just before.
  std::tm parts{};
  parts.tm_year = now.year - 1900;
  parts.tm_mon = now.month - 1;
  parts.tm_mday = now.day;
  parts.tm_hour = now.hour;
  parts.tm_min = now.minute;
  parts.tm_sec = now.second;
  parts.tm_isdst = -1;
  EXPECT_LE(std::llabs(static_cast<long long>(std::mktime(&parts) - before)), 2);
  EXPECT_GE(now.millisecond, 0);
  EXPECT_LE(now.millisecond, 999);
}

}  // namespace
