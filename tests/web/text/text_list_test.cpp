#include "web/text/text_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(FindTextInList, GivesTheIndexOfTheFirstEqualItem) {
  const std::vector<GbkText> list = {"a", "b", "a", ""};
  EXPECT_EQ(find_text_in_list(list, "a"), 1);
  EXPECT_EQ(find_text_in_list(list, "b"), 2);
  EXPECT_EQ(find_text_in_list(list, ""), 4);
  EXPECT_EQ(find_text_in_list(list, "A"), -1);  // case counts
  EXPECT_EQ(find_text_in_list({}, "a"), -1);
}

TEST(JoinUnique, DropsRepeatedParts) {
  struct Case {
    std::string text;
    std::string separator;
    std::string expected;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"a; b; a", "; ", "a; b"},
      {"a; A; a=1; a", "; ", "a; A; a=1"},
      {"x;x;", ";", "x"},
      {"a;;b;", ";", "a;;b"},
      {"a", "; ", "a"},
      {"", "; ", ""},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(join_unique(c.text, c.separator), c.expected) << "'" << c.text << "'";
}

TEST(JoinTexts, PutsTheSeparatorBetweenItems) {
  EXPECT_EQ(join_texts({"a", "b"}, "; "), "a; b");
  EXPECT_EQ(join_texts({"a"}, "; "), "a");
  EXPECT_EQ(join_texts({}, "; "), "");
}

}  // namespace
