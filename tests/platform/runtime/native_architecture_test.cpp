/*
 * Checks how machine names map to architecture codes, which architecture words count as 64-bit,
 * and that this machine's code agrees with is_64bit_windows.
 */
#include "platform/runtime/native_architecture.h"

#include <gtest/gtest.h>

namespace {

TEST(NativeArchitecture, MachineNamesMapToArchitectureCodes) {
  const struct {
    const char* machine;
    std::uint16_t code;
  } cases[] = {
      {"x86_64", 9},       {"amd64", 9},      {"ia64", 6},   {"i386", 0},        {"i686", 0},
      {"aarch64", 12},     {"arm64", 12},     {"armv7l", 5}, {"armv6l", 5},      {"riscv64", 0xFFFF},
      {"ppc64le", 0xFFFF}, {"s390x", 0xFFFF}, {"", 0xFFFF},  {"X86_64", 0xFFFF},
  };
  // Names must match exactly, case included, and an unknown or empty name gives 0xFFFF.
  for (const auto& c : cases) EXPECT_EQ(architecture_code_for_machine(c.machine), c.code) << c.machine;
}

TEST(NativeArchitecture, OnlyIa64AndAmd64Are64Bit) {
  const struct {
    std::uint32_t word;
    bool is_64bit;
  } cases[] = {
      {6, true},   {9, true},       {0, false},          {5, false},          {12, false},
      {10, false}, {0xFFFF, false}, {0x00010009, false}, {0x00090000, false},
  };
  // The whole 32-bit word is compared, so 0x00010009 is not read as 9, and only exactly 6 or 9
  // count as 64-bit.
  for (const auto& c : cases) EXPECT_EQ(is_64bit_architecture(c.word), c.is_64bit) << c.word;
}

TEST(NativeArchitecture, ThisMachineHasAKnownCode) {
  const std::uint16_t code = native_architecture_code();
  EXPECT_EQ(is_64bit_windows(), is_64bit_architecture(code));
#if defined(__x86_64__)
  EXPECT_EQ(code, architecture_amd64);
  EXPECT_TRUE(is_64bit_windows());
#endif
}

}  // namespace
