#pragma once

// Runs a program as a process of its own: how the benchmarks time whole-program
// jobs, process start-up included. run_process waits for the program to end;
// spawn_process leaves it running for a caller that watches it and ends it with
// end_process.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

struct ProcessResult {
  int exit_code = -1;  // -1: it did not start or did not end by itself
  std::string output;  // its standard output; its error output goes to /dev/null
  double cpu_ms = 0;   // user and system time of it and the children it waited for
};

// Starts the program with its standard output on output_fd (-1: /dev/null) and
// its error output on /dev/null. extra_environment ("NAME=value" each) comes
// before ours, so it wins. Gives the process id, or -1 when it did not start.
inline pid_t spawn_process(const std::vector<std::string>& arguments,
                           const std::vector<std::string>& extra_environment = {}, int output_fd = -1) {
  std::vector<std::string> environment(extra_environment);
  for (char** entry = environ; *entry != nullptr; ++entry) environment.emplace_back(*entry);
  auto pointers = [](std::vector<std::string>& texts) {
    std::vector<char*> list;
    for (auto& text : texts) list.push_back(text.data());
    list.push_back(nullptr);
    return list;
  };
  std::vector<std::string> argument_texts(arguments);
  std::vector<char*> argv = pointers(argument_texts);
  std::vector<char*> envp = pointers(environment);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (output_fd >= 0)
    posix_spawn_file_actions_adddup2(&actions, output_fd, STDOUT_FILENO);
  else
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = -1;
  if (posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) child = -1;
  posix_spawn_file_actions_destroy(&actions);
  return child;
}

// Waits for the process to end; its exit code when it ended by itself, and its CPU time.
inline ProcessResult wait_for_process(pid_t child) {
  ProcessResult result;
  int status = 0;
  rusage usage{};
  if (child > 0 && wait4(child, &status, 0, &usage) == child && WIFEXITED(status))
    result.exit_code = WEXITSTATUS(status);
  const auto ms = [](const timeval& time) {
    return static_cast<double>(time.tv_sec) * 1e3 + time.tv_usec / 1e3;
  };
  result.cpu_ms = ms(usage.ru_utime) + ms(usage.ru_stime);
  return result;
}

// Kills a process that spawn_process left running and waits for it.
inline ProcessResult end_process(pid_t child) {
  if (child > 0) kill(child, SIGKILL);
  return wait_for_process(child);
}

inline ProcessResult run_process(const std::vector<std::string>& arguments,
                                 const std::vector<std::string>& extra_environment = {}) {
  int pipe_ends[2];
  if (pipe2(pipe_ends, O_CLOEXEC) != 0) return {};
  const pid_t child = spawn_process(arguments, extra_environment, pipe_ends[1]);
  close(pipe_ends[1]);
  std::string output;
  char buffer[4096];
  for (ssize_t got; child > 0 && (got = read(pipe_ends[0], buffer, sizeof buffer)) > 0;)
    output.append(buffer, got);
  close(pipe_ends[0]);
  ProcessResult result = wait_for_process(child);
  result.output = std::move(output);
  return result;
}
