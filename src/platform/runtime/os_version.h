#pragma once

#include <cstdint>
#include <optional>

// The version numbers and product type an NT kernel reports.
struct NtVersion {
  std::int16_t major = 0;
  std::int16_t minor = 0;
  std::uint32_t product_type = 0;  // 1 is a workstation; every other value counts as a server
};

inline constexpr std::uint32_t nt_product_workstation = 1;

// The version code of the display set-up for these numbers: 6.4 for 10.0 and
// 6.3 workstations, 6.31 for their servers, and so on. 0 where no code is
// defined (the 5.x releases other than 5.1 and 5.2). is_64bit matters only
// for a 5.2 server.
float os_version_code(const NtVersion& version, bool is_64bit);

// The NT version of the system we run on. Linux has none: its kernel release
// is not a Windows version, so this reports nothing.
std::optional<NtVersion> query_nt_version();

// The version code of this system; 0 when its NT version is unknown.
float detect_os_version();
