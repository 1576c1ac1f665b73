/*
 * Checks that timestamp_text writes a LocalTime as a count of seconds followed by the milliseconds
 * as three digits, and that with no time given it still gives thirteen digits.
 */
#include "compose/timestamp_text.h"

#include <gtest/gtest.h>

namespace {

struct StampCase {
  LocalTime time;
  const char* stamp;
};

TEST(TimestampText, CountsSecondsFromEightOClockOnNewYearsDay1970) {
  // The last field fills the last three digits, padded with zeros: 45 gives "045" and 5 gives
  // "005". A whole second (0, 1, 0) moves the seconds up by one and leaves "000".
  const StampCase cases[] = {
      {{2018, 5, 26, 12, 0, 0, 45}, "1527307200045"},
      {{2018, 5, 26, 12, 0, 0, 5}, "1527307200005"},
      {{2018, 5, 26, 12, 0, 0, 999}, "1527307200999"},
      {{2018, 5, 26, 12, 0, 1, 0}, "1527307201000"},
      // nine digits of seconds: one "0" makes up the thirteen
      {{2000, 1, 1, 0, 0, 0, 0}, "9466560000000"},
      {{2024, 2, 29, 23, 59, 59, 123}, "1709222399123"},
  };
  for (const StampCase& c : cases) EXPECT_EQ(timestamp_text(c.time), c.stamp);
}

TEST(TimestampText, ReadsTheClockWhenNoTimeIsGiven) {
  // The live clock's value can't be predicted, so only the shape is checked: thirteen characters,
  // all digits.
  const GbkText stamp = timestamp_text();
  EXPECT_EQ(stamp.size(), 13u);
  EXPECT_EQ(stamp.find_first_not_of("0123456789"), GbkText::npos);
}

}  // namespace
