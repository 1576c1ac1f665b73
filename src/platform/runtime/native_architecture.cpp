/*
 * Maps the kernel's machine name from uname to a Windows architecture code, first by exact match,
 * then by an "arm" prefix.
 */
#include "platform/runtime/native_architecture.h"

#include <sys/utsname.h>

#include <array>
#include <utility>

std::uint16_t architecture_code_for_machine(std::string_view machine) {
  static constexpr std::array<std::pair<std::string_view, std::uint16_t>, 9> exact = {{
      {"x86_64", architecture_amd64},
      {"amd64", architecture_amd64},
      {"ia64", architecture_ia64},
      {"i386", architecture_intel},
      {"i486", architecture_intel},
      {"i586", architecture_intel},
      {"i686", architecture_intel},
      {"aarch64", architecture_arm64},
      {"arm64", architecture_arm64},
  }};
  // Exact names are checked before the prefix, so "arm64" maps to ARM64 rather than 32-bit ARM.
  for (const auto& [name, code] : exact) {
    if (machine == name) return code;
  }
  // armv6l, armv7l, armv8l: the 32-bit ARM kernels.
  if (machine.starts_with("arm")) return architecture_arm;
  return architecture_unknown;
}

std::uint16_t native_architecture_code() {
  utsname names{};
  if (uname(&names) != 0) return architecture_unknown;
  return architecture_code_for_machine(names.machine);
}

bool is_64bit_architecture(std::uint32_t architecture_word) {
  // The whole 32-bit word is compared, so 0x10009 does not match 9 and gives false.
  return architecture_word == architecture_ia64 || architecture_word == architecture_amd64;
}

// Reads the kernel's machine rather than the build target.
bool is_64bit_windows() { return is_64bit_architecture(native_architecture_code()); }
