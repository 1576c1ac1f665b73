#include "platform/runtime/code_page.h"

#include <gtest/gtest.h>

namespace {

const GbkText zhong = "\xD6\xD0";  // 中 in GBK

std::u16string utf16_of_utf8(const std::string& utf8) {
  const std::string bytes = convert_charset(utf8, "UTF-8", "UTF-16LE").value();
  std::u16string units(bytes.size() / 2, u'\0');
  for (std::size_t i = 0; i < units.size(); ++i) {
    units[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                     (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
  }
  return units;
}

TEST(CodePage, AnsiToUtf16AddsTerminatorUnlessDropped) {
  EXPECT_EQ(ansi_to_utf16("ab"), (ByteSet{0x61, 0x00, 0x62, 0x00, 0x00, 0x00}));
  EXPECT_EQ(ansi_to_utf16("ab", true), (ByteSet{0x61, 0x00, 0x62, 0x00}));
  EXPECT_EQ(ansi_to_utf16(zhong), (ByteSet{0x2D, 0x4E, 0x00, 0x00}));
  EXPECT_TRUE(ansi_to_utf16("").empty());
}

TEST(CodePage, Utf16ToAnsiIgnoresOddByteAndStopsAtZero) {
  EXPECT_EQ(utf16_to_ansi(ByteSet{0x61, 0x00, 0x62, 0x00, 0x63}), "ab");
  EXPECT_EQ(utf16_to_ansi(ByteSet{0x2D, 0x4E, 0x00, 0x00, 0x61, 0x00}), zhong);
  EXPECT_EQ(utf16_to_ansi(ByteSet{}), "");
}

TEST(CodePage, RoundTripsThroughUtf8) {
  EXPECT_EQ(gbk_to_utf8(zhong + "x"), "\xE4\xB8\xADx");
  EXPECT_EQ(utf8_to_gbk("\xE4\xB8\xADx"), zhong + "x");
  EXPECT_EQ(utf16_to_gbk(gbk_to_utf16(zhong)), zhong);
}

TEST(CodePage, UnconvertibleBytesBecomeQuestionMarks) {
  EXPECT_EQ(gbk_to_utf8("a\xFF"
                        "b"),
            "a?b");
  EXPECT_EQ(utf8_to_gbk("\xF0\x9F\x98\x80"), "?");  // no GBK form for an emoji
}

// A lead byte with a well-formed trail byte is one character even where
// nothing maps it: one "?", and what follows stays as it was.
TEST(CodePage, AnUnmappedGbkPairIsOneQuestionMark) {
  const struct {
    const char* gbk;
    const char* utf8;
  } cases[] = {
      {"x\xA8\xBCy", "x?y"},
      {"x\xAA\xA1y", "x?y"},                  // user-defined area
      {"\xF8\xA1\xD6\xD0", "?\xE4\xB8\xAD"},  // user-defined area, then 中
      {"x\xA8\xBC", "x?"},
      {"x\x81 y", "x? y"},  // a lead byte without a trail byte
      {"x\x81", "x?"},
      {"x\x81\x7F"
       "y",
       "x?\x7Fy"},  // 7F is no trail byte
  };
  for (const auto& c : cases) EXPECT_EQ(gbk_to_utf8(c.gbk), c.utf8) << c.gbk;
  EXPECT_EQ(gbk_to_utf16("x\xA8\xBCy"), u"x?y");
  EXPECT_EQ(convert_charset("x\xA8\xBCy", "gbk", "UTF-8"), "x?y");
}

TEST(CodePage, UnknownCharsetIsReported) {
  EXPECT_FALSE(convert_charset("x", "no-such-charset", "CP936").has_value());
  EXPECT_EQ(convert_charset("\xE4\xB8\xAD", "utf-8", "CP936"), zhong);
}

TEST(CodePage, LoneSurrogateKeepsTheRestAligned) {
  // A lone high surrogate followed by "ab" in UTF-16LE.
  const std::string units(
      "\x00\xD8"
      "a\0b\0",
      6);
  EXPECT_EQ(convert_charset(units, "UTF-16LE", "CP936"), "?ab");
}

TEST(CodePage, ConvertersAreReusedWithoutLeakingState) {
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(gbk_to_utf8("\xD6\xD0\xFF"), "\xE4\xB8\xAD?");
    EXPECT_EQ(utf8_to_gbk("x\xE4\xB8"), "x??");  // each byte of an incomplete sequence
  }
}

TEST(CodePage, LoneSurrogateHalvesBecomeOneQuestionMarkEach) {
  EXPECT_EQ(utf16_to_gbk(u"a\xD800"), "a?");  // high half at the end
  EXPECT_EQ(utf16_to_gbk(u"\xDC00"
                         "b"),
            "?b");  // low half alone
  EXPECT_EQ(utf16_to_gbk(u"\xD83D\xDE00"
                         "c"),
            "?c");  // a whole pair GBK cannot hold
}

// Every character without a GBK form becomes one "?", the tag characters
// U+E0000-U+E007F too, which the C library's converters drop unasked.
TEST(CodePage, EveryCharacterWithoutAGbkFormIsOneQuestionMark) {
  const struct {
    const char* utf8;
    const char* gbk;
  } cases[] = {
      {"a\xF3\xA0\x81\x81"
       "b",
       "a?b"},                    // U+E0041
      {"\xF3\xA0\x80\x80", "?"},  // U+E0000, the first
      {"\xF3\xA0\x81\xBF"
       "c",
       "?c"},                     // U+E007F, the last
      {"\xF3\xA0\x82\x80", "?"},  // U+E0080, just past them
      {"\xE4\xB8\xAD\xF3\xA0\x80\x81\xF0\x9F\x98\x80", "\xD6\xD0??"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(utf8_to_gbk(c.utf8), c.gbk);
    EXPECT_EQ(utf16_to_gbk(utf16_of_utf8(c.utf8)), c.gbk);
  }
  EXPECT_EQ(utf16_to_ansi(ByteSet{0x61, 0, 0x40, 0xDB, 0x41, 0xDC, 0x62, 0}), "a?b");
  EXPECT_EQ(convert_charset("\xF3\xA0\x81\x81", "UTF-8", "ISO-8859-1"), "?");
  // A target that holds them keeps them.
  EXPECT_EQ(convert_charset("\xF3\xA0\x81\x81", "UTF-8", "UTF-16LE"), std::string("\x40\xDB\x41\xDC", 4));
}

}  // namespace

// Texts longer than one piece of the converter's output, with an
// unconvertible byte at or near a piece's end: nothing is lost, repeated or
// made up between the pieces.
TEST(CodePage, LongTextsConvertWholeAcrossPieces) {
  for (const std::size_t characters : {8191U, 8192U, 8193U, 20000U}) {
    for (const std::size_t bad_at : {std::size_t{0}, characters / 2, characters - 1}) {
      GbkText gbk;
      std::string utf8;
      for (std::size_t i = 0; i < characters; ++i) {
        gbk += i == bad_at ? std::string("\xFF") : zhong;
        utf8 += i == bad_at ? std::string("?") : std::string("\xE4\xB8\xAD");
      }
      EXPECT_EQ(gbk_to_utf8(gbk), utf8) << characters << " " << bad_at;
    }
  }
}
