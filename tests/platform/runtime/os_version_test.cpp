/*
 * Checks os_version_code, which turns an NT major and minor version, a product type and a 64-bit
 * flag into a float code. It also checks that on Linux no NT version is found, so
 * detect_os_version gives 0.
 */
#include "platform/runtime/os_version.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Product type values as the cases pass them; any other value, such as 0, is expected to count as
// a server.
constexpr std::uint32_t workstation = 1;
constexpr std::uint32_t domain_controller = 2;
constexpr std::uint32_t server = 3;

struct VersionCase {
  const char* system;
  std::int16_t major;
  std::int16_t minor;
  std::uint32_t product_type;
  bool is_64bit;
  float code;  // the float literal is the float nearest to the decimal
};

// Outside the special cases the code is major + minor / 10, plus 0.01 for a server or domain
// controller: 6.5 server gives 6.51, and 6 with minor -1 gives 5.9. The special cases are these.
// 5.1 and 5.2 give 5.0, except 32-bit 5.2 servers, which give 5.01. 5.0 and 5.3 give 0. 6.0 and
// 6.1 servers give 6.11, servers of 6.2 to 6.4 and 10.0 give 6.31, and 10.0 workstations give 6.4.
const VersionCase version_cases[] = {
    {"Windows XP", 5, 1, workstation, false, 5.0f},
    {"5.1 server", 5, 1, server, false, 5.0f},
    {"Windows XP x64", 5, 2, workstation, true, 5.0f},
    {"5.2 workstation, 32-bit", 5, 2, workstation, false, 5.0f},
    {"Windows Server 2003, 32-bit", 5, 2, server, false, 5.01f},
    {"Windows Server 2003, 64-bit", 5, 2, server, true, 5.0f},
    {"Windows Server 2003 domain controller", 5, 2, domain_controller, false, 5.01f},
    {"Windows 2000", 5, 0, workstation, false, 0.0f},
    {"Windows 2000 Server", 5, 0, server, true, 0.0f},
    {"5.3", 5, 3, workstation, false, 0.0f},
    {"Windows Vista", 6, 0, workstation, false, 6.0f},
    {"Windows Server 2008", 6, 0, server, false, 6.11f},
    {"Windows 7", 6, 1, workstation, false, 6.1f},
    {"Windows Server 2008 R2", 6, 1, server, true, 6.11f},
    {"Windows 8", 6, 2, workstation, false, 6.2f},
    {"Windows Server 2012", 6, 2, server, false, 6.31f},
    {"Windows 8.1", 6, 3, workstation, false, 6.3f},
    {"Windows Server 2012 R2", 6, 3, domain_controller, false, 6.31f},
    {"6.4 workstation", 6, 4, workstation, false, 6.4f},
    {"6.4 server", 6, 4, server, false, 6.31f},
    {"Windows 10 and 11", 10, 0, workstation, true, 6.4f},
    {"Windows 10 and 11, 32-bit", 10, 0, workstation, false, 6.4f},
    {"Windows Server 2016 and later", 10, 0, server, true, 6.31f},
    {"6.5 workstation", 6, 5, workstation, false, 6.5f},
    {"6.5 server", 6, 5, server, false, 6.51f},
    {"11.0 workstation", 11, 0, workstation, false, 11.0f},
    {"11.0 server", 11, 0, server, false, 11.01f},
    {"10.1 workstation", 10, 1, workstation, false, 10.1f},
    {"4.0 server", 4, 0, domain_controller, false, 4.01f},
    {"unknown product type counts as a server", 6, 1, 0, false, 6.11f},
    {"negative minor", 6, -1, workstation, false, 5.9f},
};

TEST(OsVersion, CodeFollowsTheVersionTable) {
  for (const VersionCase& c : version_cases) {
    const float code = os_version_code(NtVersion{c.major, c.minor, c.product_type}, c.is_64bit);
    EXPECT_EQ(code, c.code) << c.system;
  }
}

TEST(OsVersion, ComputedCodesAreTheNearestFloatOfTheDoubleResult) {
  // The sum is taken in double and narrowed to float once, so the code must equal the cast of the
  // double result.
  EXPECT_EQ(os_version_code(NtVersion{6, 5, server}, false), static_cast<float>(6 + 0.5 + 0.01));
  EXPECT_EQ(os_version_code(NtVersion{12, 7, workstation}, false), static_cast<float>(12 + 0.7));
  // The lowest int16 major and minor must still give a finite code.
  EXPECT_TRUE(std::isfinite(os_version_code(NtVersion{-32768, -32768, server}, true)));
}

TEST(OsVersion, LinuxHasNoNtVersionSoTheCodeStaysZero) {
  EXPECT_FALSE(query_nt_version().has_value());
  EXPECT_EQ(detect_os_version(), 0.0f);
}

}  // namespace
