/*
 * Reads the wall clock once, splits it into local calendar parts, and renders one chosen part as
 * decimal text.
 */
#include "platform/runtime/local_time.h"

#include <chrono>
#include <ctime>
#include <string>

namespace {

// A value whose decimal text has one character gets a "0" in front of it.
GbkText two_digits(int value) {
  const std::string digits = std::to_string(value);
  // 7 gives "07"; 12, and a negative value such as -5, keep their text unchanged.
  return digits.size() == 1 ? "0" + digits : digits;
}

}  // namespace

LocalTime local_time_now() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm parts{};
  // localtime_r fills this function's own struct rather than the C library's shared static one.
  localtime_r(&seconds, &parts);
  const auto since_epoch = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch());
  // tm counts years from 1900 and months from 0; milliseconds come from the same instant, so
  // 1700000000123 ms gives 123.
  return LocalTime{parts.tm_year + 1900,
                   parts.tm_mon + 1,
                   parts.tm_mday,
                   parts.tm_hour,
                   parts.tm_min,
                   parts.tm_sec,
                   static_cast<int>(since_epoch.count() % 1000)};
}

GbkText current_time_part_text(int part, const LocalTime& now) {
  switch (part) {
    case 1:
      return std::to_string(now.year);
    case 2:
      return two_digits(now.month);
    case 3:
      return two_digits(now.day);
    case 4:
      return two_digits(now.hour);
    case 5:
      return two_digits(now.minute);
    case 6:
      return two_digits(now.second);
    case 7:
      return std::to_string(now.month);
    case 8:
      return std::to_string(now.day);
    default:
      return GbkText();
  }
}
