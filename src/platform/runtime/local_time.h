#pragma once

#include "platform/runtime/gbk_text.h"

// A moment of local time, broken into its parts. Routines that read the clock
// take one as an argument that defaults to now, so tests can set the time.
struct LocalTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
};

LocalTime local_time_now();

// One part of the time: 1 year, 2 month, 3 day, 4 hour, 5 minute, 6 second
// (2..6 with two digits), 7 month and 8 day without a leading zero; any other
// part gives the empty text.
GbkText current_time_part_text(int part, const LocalTime& now = local_time_now());
