#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

// An environment variable set (or, given nothing, unset) for as long as the
// holder lives, and put back as it was afterwards.
class EnvironmentVariable {
 public:
  EnvironmentVariable(std::string name, const std::optional<std::string>& value)
      : name_(std::move(name)), saved_(read(name_)) {
    write(name_, value);
  }
  ~EnvironmentVariable() { write(name_, saved_); }
  EnvironmentVariable(const EnvironmentVariable&) = delete;
  EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

  static std::optional<std::string> read(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    return value == nullptr ? std::nullopt : std::optional<std::string>(value);
  }

 private:
  static void write(const std::string& name, const std::optional<std::string>& value) {
    if (value) {
      setenv(name.c_str(), value->c_str(), 1);
    } else {
      unsetenv(name.c_str());
    }
  }

  std::string name_;
  std::optional<std::string> saved_;
};
