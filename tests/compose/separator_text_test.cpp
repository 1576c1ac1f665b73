/*
 * Tests the two GBK text splitters. text_before_separator returns what precedes the first
 * separator found at or after a start index. text_after_last_separator returns what follows the
 * last separator found before a limit. Both return empty when no separator is found, and an
 * optional last argument makes the match ignore case.
 */
#include "compose/separator_text.h"

#include <gtest/gtest.h>

#include "platform/runtime/code_page.h"

namespace {

struct SplitCase {
  const char* breadcrumb;
  const char* head;
  const char* tail;
};

TEST(SeparatorText, BreadcrumbSplitsIntoHeadAndTail) {
  const SplitCase cases[] = {
      {"服务开通>超级会员", "服务开通", "超级会员"},
      {"a>b>c", "a", "c"},
      {"服务开通", "", ""},
      {">x", "", "x"},
      {"x>", "x", ""},
      {"", "", ""},
      {">", "", ""},
  };
  for (const SplitCase& c : cases) {
    const GbkText text = utf8_to_gbk(c.breadcrumb);
    EXPECT_EQ(gbk_to_utf8(text_before_separator(text, ">")), c.head) << c.breadcrumb;
    EXPECT_EQ(gbk_to_utf8(text_after_last_separator(text, ">")), c.tail) << c.breadcrumb;
  }
}

TEST(SeparatorText, NeverMatchesTheTrailByteOfADoubleByteCharacter) {
  // 檀 is 0xCC 0xB4 and 纹 0xCE 0xC6: a separator equal to a trail byte must not cut a character.
  const GbkText text = "\xCC\xB4\xCE\xC6|z";
  EXPECT_EQ(text_before_separator(text, "\xB4"), "");
  EXPECT_EQ(text_before_separator(text, "|"), "\xCC\xB4\xCE\xC6");
  EXPECT_EQ(text_after_last_separator(text, "\xC6"), "");
}

TEST(SeparatorText, StartAndCaseArguments) {
  // The search starts at index 3, where the second '>' stands, so the head keeps "a>b". A start of
  // 0 finds the first '>', and a negative start acts like 0.
  EXPECT_EQ(text_before_separator("a>b>c", ">", 3), "a>b");
  EXPECT_EQ(text_before_separator("a>b>c", ">", 0), "a");
  EXPECT_EQ(text_before_separator("a>b>c", ">", -5), "a");
  EXPECT_EQ(text_before_separator("aXbxc", "x"), "aXb");
  // Matching is case-sensitive by default, skipping 'X'; with the fourth argument true the 'X' at
  // index 1 matches.
  EXPECT_EQ(text_before_separator("aXbxc", "x", {}, true), "a");
  EXPECT_EQ(text_after_last_separator("a>b>c", ">", 4), "b>c");  // only the first '>' lies before 4
  // Before index 2 only the '>' at 1 lies in range, and nothing in range follows it, so the tail
  // is empty.
  EXPECT_EQ(text_after_last_separator("a>b>c", ">", 2), "");
  EXPECT_EQ(text_after_last_separator("aXbxc", "X", {}, true), "c");
  // A separator of several bytes is matched as a whole.
  EXPECT_EQ(text_after_last_separator("a::b::c", "::"), "c");
}

// Both functions take the caller's texts without changing them.
TEST(SeparatorText, LeavesTheCallersTextsAlone) {
  const GbkText text = "a>b";
  const GbkText separator = ">";
  text_before_separator(text, separator);
  text_after_last_separator(text, separator);
  EXPECT_EQ(text, "a>b");
  EXPECT_EQ(separator, ">");
}

}  // namespace
