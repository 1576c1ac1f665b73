/*
 * Reads HOME and fills it from the password database when it is unset or empty.
 */
#include "platform/runtime/home_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

std::filesystem::path home_folder() {
  const char* home = std::getenv("HOME");
  return home == nullptr ? std::filesystem::path() : std::filesystem::path(home);
}

void fill_in_home_folder() {
  if (!home_folder().empty()) return;
  const passwd* user = getpwuid(getuid());
  // A missing entry or an empty home directory leaves HOME as it was.
  if (user == nullptr || user->pw_dir == nullptr || *user->pw_dir == '\0') return;
  setenv("HOME", user->pw_dir, 1);
}
