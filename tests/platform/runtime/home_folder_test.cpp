/*
 * Checks that home_folder reports HOME as it stands. It also checks that fill_in_home_folder sets
 * an empty or unset HOME to the current user's folder from the password database.
 */
#include "platform/runtime/home_folder.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "support/environment_variable.h"

namespace {

TEST(HomeFolder, UnsetHomeIsTakenFromTheUserDatabase) {
  const passwd* user = getpwuid(getuid());
  ASSERT_NE(user, nullptr);
  const std::string from_database = user->pw_dir;
  const struct {
    const char* name;
    std::optional<std::string> home;
    std::string before;  // home_folder() before the fill-in
    std::string after;   // home_folder() and HOME after it
  } cases[] = {
      {"set", "/home/someone", "/home/someone", "/home/someone"},
      {"set to a missing folder", "/no/such/home", "/no/such/home", "/no/such/home"},
      {"empty", "", "", from_database},
      {"unset", std::nullopt, "", from_database},
  };
  for (const auto& c : cases) {
    // A set HOME is kept even when the folder does not exist. Only empty and unset values are
    // replaced, both in home_folder and in the environment.
    const EnvironmentVariable home("HOME", c.home);
    EXPECT_EQ(home_folder(), c.before) << c.name;
    fill_in_home_folder();
    EXPECT_EQ(home_folder(), c.after) << c.name;
    EXPECT_EQ(EnvironmentVariable::read("HOME"), c.after) << c.name;
  }
}

}  // namespace
