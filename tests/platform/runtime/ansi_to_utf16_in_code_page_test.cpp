/*
 * Checks ansi_to_utf16_in_code_page, which turns a text in a given code page into UTF-16LE bytes
 * ending in a two-byte zero. It also checks iconv_name_for_code_page, which gives the iconv
 * charset name for a code page.
 */
#include "platform/runtime/ansi_to_utf16_in_code_page.h"

#include <gtest/gtest.h>

namespace {

// With no code page, or 0, the text is read as CP936. The text stops at its first zero, an
// unconvertible byte becomes '?', and an unknown code page yields only the terminator.
TEST(AnsiToUtf16InCodePage, ConvertsWithTheTerminator) {
  const struct {
    const char* name;
    GbkText text;
    OptionalArg<std::int32_t> code_page;
    ByteSet utf16;
  } cases[] = {
      {"empty text", "", {}, {0, 0}},
      {"ascii", "ab", {}, {'a', 0, 'b', 0, 0, 0}},
      {"GBK by default", "\xCB\xCE\xCC\xE5", {}, {0x8B, 0x5B, 0x53, 0x4F, 0, 0}},  // 宋体
      {"GBK given", "\xCB\xCE\xCC\xE5", 936, {0x8B, 0x5B, 0x53, 0x4F, 0, 0}},
      {"ANSI code page", "\xD6\xD0", 0, {0x2D, 0x4E, 0, 0}},
      {"Western", "\xE9", 1252, {0xE9, 0, 0, 0}},
      {"UTF-8", "\xE4\xB8\xAD", 65001, {0x2D, 0x4E, 0, 0}},
      {"ends at the first zero", GbkText("a\0b", 3), {}, {'a', 0, 0, 0}},
      {"bad byte", "a\xFF", {}, {'a', 0, '?', 0, 0, 0}},
      {"unknown code page", "ab", 12345, {0, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(ansi_to_utf16_in_code_page(c.text, c.code_page), c.utf16) << c.name;
}

TEST(AnsiToUtf16InCodePage, ModuleNameGivesTwelveUnitsAndTheTerminator) {
  // 12 characters give 24 bytes plus the 2-byte terminator, so byte 22 is the low byte of the last
  // character.
  const ByteSet wide = ansi_to_utf16_in_code_page("kernel32.dll");
  ASSERT_EQ(wide.size(), 26u);
  EXPECT_EQ(wide[0], 'k');
  EXPECT_EQ(wide[22], 'l');
  EXPECT_EQ(wide[24], 0);
  EXPECT_EQ(wide[25], 0);
}

TEST(AnsiToUtf16InCodePage, CodePageNamesForIconv) {
  EXPECT_EQ(iconv_name_for_code_page(936), "CP936");
  EXPECT_EQ(iconv_name_for_code_page(0), "CP936");
  EXPECT_EQ(iconv_name_for_code_page(1252), "CP1252");
  EXPECT_EQ(iconv_name_for_code_page(65001), "UTF-8");
}

}  // namespace
