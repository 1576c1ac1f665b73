#pragma once

#include <cstdint>
#include <string_view>

// Processor architecture codes as Windows numbers them.
inline constexpr std::uint16_t architecture_intel = 0;
inline constexpr std::uint16_t architecture_arm = 5;
inline constexpr std::uint16_t architecture_ia64 = 6;
inline constexpr std::uint16_t architecture_amd64 = 9;
inline constexpr std::uint16_t architecture_arm64 = 12;
inline constexpr std::uint16_t architecture_unknown = 0xFFFF;

// The code for a machine name as uname reports it ("x86_64", "i686", "aarch64", ...).
std::uint16_t architecture_code_for_machine(std::string_view machine);

// The code of the machine the kernel runs on, whatever this process was built
// for; architecture_unknown when uname fails.
std::uint16_t native_architecture_code();

// True for the two 64-bit codes the version check knows, 6 (IA-64) and
// 9 (x64). The whole 32-bit word counts, so a non-zero upper half is false.
bool is_64bit_architecture(std::uint32_t architecture_word);

bool is_64bit_windows();
