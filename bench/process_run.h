#pragma once

// Runs a program as a process of its own and waits for it to end: how the
// benchmarks time whole-program jobs, process start-up included.

#include <fcntl.h>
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

// extra_environment ("NAME=value" each) comes before ours, so it wins.
inline ProcessResult run_process(const std::vector<std::string>& arguments,
                                 const std::vector<std::string>& extra_environment = {}) {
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

  ProcessResult result;
  int pipe_ends[2];
  if (pipe2(pipe_ends, O_CLOEXEC) != 0) return result;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const bool started = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0;
  posix_spawn_file_actions_destroy(&actions);
  close(pipe_ends[1]);
  char buffer[4096];
  for (ssize_t got; started && (got = read(pipe_ends[0], buffer, sizeof buffer)) > 0;)
    result.output.append(buffer, got);
  close(pipe_ends[0]);
  int status = 0;
  rusage usage{};
  if (started && wait4(child, &status, 0, &usage) == child && WIFEXITED(status))
    result.exit_code = WEXITSTATUS(status);
  const auto ms = [](const timeval& time) {
    return static_cast<double>(time.tv_sec) * 1e3 + time.tv_usec / 1e3;
  };
  result.cpu_ms = ms(usage.ru_utime) + ms(usage.ru_stime);
  return result;
}
