#pragma once

#include <chrono>

// A bound on the CPU time of one call into the matching engine (an execution
// with all its match attempts, or a replacement), so that nothing a pattern or
// a subject holds can block the thread for long. The call asks exhausted()
// between small steps of its work; once the thread has spent the budget since
// the budget was made, the call gives up.
class ExecutionBudget {
 public:
  static constexpr std::chrono::nanoseconds default_cpu_time = std::chrono::milliseconds(500);

  explicit ExecutionBudget(std::chrono::nanoseconds cpu_time = default_cpu_time);

  // True once the budget is spent. The clock is read at the first call and then
  // at every steps_per_clock_read-th, so a call may run that many steps past the
  // budget: one check interval.
  bool exhausted();

  static constexpr unsigned steps_per_clock_read = 16;

 private:
  std::chrono::nanoseconds cpu_deadline_;
  std::chrono::nanoseconds next_cpu_reading_;
  unsigned steps_ = 0;
};
