#include "web/regex/execution_budget.h"

#include <time.h>

namespace {

std::chrono::nanoseconds clock_time(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

}  // namespace

ExecutionBudget::ExecutionBudget(std::chrono::nanoseconds cpu_time)
    : cpu_deadline_(clock_time(CLOCK_THREAD_CPUTIME_ID) + cpu_time),
      next_cpu_reading_(clock_time(CLOCK_MONOTONIC) + cpu_time) {}

// The thread's CPU clock is a system call, some thousand times dearer than the
// wall clock; as CPU time never runs ahead of wall time, the CPU clock is read
// only once the wall clock has run through what was left of the budget at the
// last reading.
bool ExecutionBudget::exhausted() {
  if (steps_++ % steps_per_clock_read != 0 || clock_time(CLOCK_MONOTONIC) < next_cpu_reading_) return false;
  const std::chrono::nanoseconds left = cpu_deadline_ - clock_time(CLOCK_THREAD_CPUTIME_ID);
  next_cpu_reading_ = clock_time(CLOCK_MONOTONIC) + left;
  return left <= std::chrono::nanoseconds::zero();
}
