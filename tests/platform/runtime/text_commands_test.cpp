#include "platform/runtime/text_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Two double-byte characters whose trail byte 0xD6 is also a lead byte: "\xD6"
// occurs at byte 2 (a trail, not a match) and at byte 3 (a character start).
const std::string trail_d6 = "\xC4\xD6\xD6\xD0";
// A double-byte character whose trail byte is ASCII "A", and one ending in "|".
const std::string trail_a = "\x81\x41";
const std::string trail_bar = "\x81|";
const std::string full_space = "\xA1\xA1";

struct FindCase {
  std::string text;
  std::string sought;
  int start;
  bool ignore_case;
  int expected;
};

TEST(FindText, FindsFirstOccurrenceAtACharacterStart) {
  // clang-format off
  const std::vector<FindCase> cases = {
      {"abcabc", "c", 1, false, 3},
      {"abcabc", "c", 4, false, 6},
      {"abcabc", "c", 6, false, 6},
      {"abcabc", "c", 0, false, 3},  // below 1 counts as 1
      {"abcabc", "c", -5, false, 3},
      {"abcabc", "c", 7, false, -1},  // past the end
      {"abcabc", "x", 1, false, -1},
      {"abcabc", "abcabcd", 1, false, -1},
      {"aab", "ab", 1, false, 2},
      {trail_d6, "\xD6", 1, false, 3},
      {trail_d6, "\xD6\xD6", 1, false, -1},  // only straddling two characters
      {"a\xD6\xD0", "\xD0", 1, false, -1},
      {"\xD6\xD0\xD0", "\xD0", 2, false, 3},  // start on a trail byte
      {"ab\xD6", "\xD6", 1, false, 3},        // a lone lead byte at the end
      {trail_bar + "x|", "|", 1, false, 4},
      {"", "a", 1, false, -1},
  };
  // clang-format on
  for (const auto& c : cases) {
    EXPECT_EQ(find_text(c.text, c.sought, c.start, c.ignore_case), c.expected)
        << "'" << c.text << "' / '" << c.sought << "' from " << c.start;
  }
}

TEST(FindText, IgnoreCaseFoldsAsciiLettersOnly) {
  // clang-format off
  const std::vector<FindCase> cases = {
      {"Hello", "LL", 1, true, 3},
      {"Hello", "LL", 1, false, -1},
      {"HELLO", "hello", 1, true, 1},
      {trail_a + "a", "a", 1, true, 3},        // the trail "A" is no letter
      {trail_a, "\x81\x61", 1, true, -1},      // a different character
      {"\xA3\xC1", "\xA3\xE1", 1, true, -1},   // full-width letters do not fold
      {"[x]", "{X}", 1, true, -1},
  };
  // clang-format on
  for (const auto& c : cases) {
    EXPECT_EQ(find_text(c.text, c.sought, c.start, c.ignore_case), c.expected)
        << "'" << c.text << "' / '" << c.sought << "'";
  }
}

// Whatever the start, as the reverse search finds it.
TEST(FindText, EmptySoughtIsFoundAtOneWhenTheSearchedPartIsNotEmpty) {
  EXPECT_EQ(find_text("abc", ""), 1);
  EXPECT_EQ(find_text("abc", "", 3), 1);
  EXPECT_EQ(find_text("abc", "", 4), -1);
  EXPECT_EQ(find_text("", ""), -1);
  EXPECT_EQ(find_text("\xD6\xD0x", "", 2), 1);
  EXPECT_EQ(find_text("aBc", "", 2, true), 1);
  EXPECT_EQ(find_text_reverse("abc", "", 3), 1);
}

TEST(FindText, SkipsManyTrailByteCandidates) {
  std::string text;
  for (int i = 0; i < 1000; ++i) text += trail_a;
  EXPECT_EQ(find_text(text + "A", "A"), 2001);
  EXPECT_EQ(find_text(text + "A", "A" + trail_a.substr(0, 1), 1), -1);
}

TEST(FindTextReverse, FindsLastOccurrenceWhollyBeforeStart) {
  // clang-format off
  const std::vector<FindCase> cases = {
      {"a>b>c", ">", -1, false, 4},
      {"a>b>c", ">", 6, false, 4},   // length + 1: the whole text
      {"a>b>c", ">", 99, false, 4},  // past the end: the whole text
      {"a>b>c", ">", 0, false, 4},
      {"a>b>c", ">", 5, false, 4},
      {"a>b>c", ">", 4, false, 2},
      {"a>b>c", "b>", 5, false, 3},
      {"a>b>c", "b>", 4, false, -1},  // would end on the start byte
      {"a>b>c", ">", 2, false, -1},
      {"aaaa", "aa", -1, false, 3},
      {"\xD6\xD6", "\xD6", -1, false, 1},  // the last byte is a trail
      {trail_d6, "\xD6", -1, false, 3},
      {trail_bar + "x", "|", -1, false, -1},
      {"aXbx", "X", -1, true, 4},
      {"aXbx", "X", -1, false, 2},
      {"abc", "", -1, false, 1},
      {"", "", -1, false, -1},
  };
  // clang-format on
  for (const auto& c : cases) {
    EXPECT_EQ(find_text_reverse(c.text, c.sought, c.start, c.ignore_case), c.expected)
        << "'" << c.text << "' / '" << c.sought << "' before " << c.start;
  }
}

TEST(SplitText, CutsAtEverySeparator) {
  struct Case {
    std::string text;
    std::string separator;
    std::vector<GbkText> expected;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"a;b;c", ";", {"a", "b", "c"}},
      {"a;;b", ";", {"a", "", "b"}},
      {"a;", ";", {"a"}},
      {";a", ";", {"", "a"}},
      {";", ";", {""}},
      {"", ";", {}},
      {"abc", ";", {"abc"}},
      {"abc", "", {"abc"}},
      {"", "", {}},
      {"a; b; a", "; ", {"a", "b", "a"}},
      {"aaa", "aa", {"", "a"}},
      {trail_bar + "a|b", "|", {trail_bar + "a", "b"}},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(split_text(c.text, c.separator), c.expected) << "'" << c.text << "'";
}

struct TextCase {
  std::string input;
  std::string expected;
};

TEST(TrimText, RemovesAsciiAndFullWidthSpacesAtBothEnds) {
  // clang-format off
  const std::vector<TextCase> cases = {
      {"  ab  ", "ab"},
      {full_space + " a b" + full_space, "a b"},
      {"\tab\r\n", "\tab\r\n"},
      {" \t a ", "\t a"},
      {"", ""},
      {"   " + full_space, ""},
      {"\xB0\xA1\xA1", "\xB0\xA1\xA1"},  // B0 A1 + lone A1: no full-width space
      {full_space + "\xA1", "\xA1"},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(trim_text(c.input), c.expected) << "'" << c.input << "'";
}

TEST(RemoveAllSpaces, RemovesEverySpaceCharacterOnly) {
  // clang-format off
  const std::vector<TextCase> cases = {
      {" a" + full_space + "b \t", "ab\t"},
      {"a=1; b=2", "a=1;b=2"},
      {"\xB0\xA1\xA1\xA1", "\xB0\xA1"},
      {"", ""},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(remove_all_spaces(c.input), c.expected) << "'" << c.input << "'";
}

TEST(ToLowerCase, LowersAsciiCapitalsOutsideDoubleByteCharacters) {
  // clang-format off
  const std::vector<TextCase> cases = {
      {"AbZ[@", "abz[@"},
      {trail_a + "A", trail_a + "a"},
      {"\xA3\xC1", "\xA3\xC1"},
      {"", ""},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(to_lower_case(c.input), c.expected);
}

TEST(TextSlices, TakeBytes) {
  EXPECT_EQ(text_left("abc", 2), "ab");
  EXPECT_EQ(text_left("abc", 9), "abc");
  EXPECT_EQ(text_left("abc", 0), "");
  EXPECT_EQ(text_left("abc", -1), "");
  EXPECT_EQ(text_left("\xD6\xD0", 1), "\xD6");
  EXPECT_EQ(text_right("abc", 2), "bc");
  EXPECT_EQ(text_right("abc", 9), "abc");
  EXPECT_EQ(text_right("abc", 0), "");
  EXPECT_EQ(text_mid("abcde", 2, 3), "bcd");
  EXPECT_EQ(text_mid("abcde", 4, 9), "de");
  EXPECT_EQ(text_mid("abcde", 0, 2), "ab");
  EXPECT_EQ(text_mid("abcde", 6, 1), "");
  EXPECT_EQ(text_mid("abcde", 2, 0), "");
}

TEST(ReplaceAll, ReplacesSuccessiveOccurrences) {
  EXPECT_EQ(replace_all("a#b#", "#", "xy"), "axybxy");
  EXPECT_EQ(replace_all("aaa", "aa", "b"), "ba");
  EXPECT_EQ(replace_all("abc", "", "x"), "abc");
  EXPECT_EQ(replace_all(trail_bar + "|", "|", "/"), trail_bar + "/");
  EXPECT_EQ(replace_all("", "a", "b"), "");
}

TEST(ReplaceAll, IgnoringCaseFoldsOnlyAsciiLetters) {
  EXPECT_EQ(replace_all("SET-cookie: a\r\nset-COOKIE: b", "Set-Cookie", "Set-Cookie", true),
            "Set-Cookie: a\r\nSet-Cookie: b");
  EXPECT_EQ(replace_all("xAx", "a", "b"), "xAx");
  EXPECT_EQ(replace_all("\x81\x41"
                        "A",
                        "a", "b", true),
            "\x81\x41"
            "b");  // never the trail byte 0x41
  EXPECT_EQ(replace_all("AAA", "aa", "b", true), "bA");
}

TEST(ToInteger, ReadsLeadingNumber) {
  struct Case {
    std::string text;
    std::int32_t expected;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"123", 123},
      {"  -42abc", -42},
      {"+7", 7},
      {"\t\n12", 12},
      {"12 34", 12},
      {"3.9", 3},
      {"abc", 0},
      {"", 0},
      {"- 5", 0},
      {"\xA3\xB1\xA3\xB2\xA3\xB3", 123},                 // full-width digits
      {full_space + "\xA3\xAD\xA3\xB5", -5},            // full-width space and minus
      {"\xA3\xB1" "2", 12},
      {"\xA3", 0},                                       // a lone lead byte
      {"\xB0\xA1" "5", 0},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"99999999999", 2147483647},                      // holds at the limit
      {"-99999999999", -2147483647 - 1},
      {"00000000000000000000042", 42},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(to_integer(c.text), c.expected) << "'" << c.text << "'";
}

}  // namespace
