/*
 * Turns an NT version and product type into a float version code: a fixed table first, special
 * rules for 5.x, then major plus minor tenths. On this platform no NT version is queried, so
 * detection yields 0.
 */
#include "platform/runtime/os_version.h"

#include "platform/runtime/native_architecture.h"

namespace {

struct FixedCode {
  std::int16_t major;
  std::int16_t minor;
  float workstation;
  float server;
};

constexpr FixedCode fixed_codes[] = {
    {5, 1, 5.0f, 5.0f},  {6, 0, 6.0f, 6.11f}, {6, 1, 6.1f, 6.11f},  {6, 2, 6.2f, 6.31f},
    {6, 3, 6.3f, 6.31f}, {6, 4, 6.4f, 6.31f}, {10, 0, 6.4f, 6.31f},
};

}  // namespace

float os_version_code(const NtVersion& version, bool is_64bit) {
  const bool workstation = version.product_type == nt_product_workstation;
  for (const FixedCode& row : fixed_codes) {
    if (row.major == version.major && row.minor == version.minor) {
      return workstation ? row.workstation : row.server;
    }
  }
  if (version.major == 5) {
    // 5.0 and 5.3 onward give 0; 5.1 is in the table.
    if (version.minor != 2) return 0.0f;
    return workstation || is_64bit ? 5.0f : 5.01f;
  }
  // Any other pair: worked out in double precision, stored as the nearest float.
  double code = version.major + version.minor / 10.0;
  // A server adds 0.01, so 7.1 becomes 7.11 before rounding to the nearest float.
  if (!workstation) code += 0.01;
  return static_cast<float>(code);
}

std::optional<NtVersion> query_nt_version() { return std::nullopt; }

float detect_os_version() {
  const std::optional<NtVersion> version = query_nt_version();
  return version ? os_version_code(*version, is_64bit_windows()) : 0.0f;
}
