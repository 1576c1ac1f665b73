#include "web/text/cookie_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(CookieName, IsTheTrimmedTextBeforeTheFirstEqualsSign) {
  EXPECT_EQ(cookie_name("a=1"), "a");
  EXPECT_EQ(cookie_name("a=b=c"), "a");
  EXPECT_EQ(cookie_name(" b =2"), "b");
  EXPECT_EQ(cookie_name(" x "), "x");
  EXPECT_EQ(cookie_name("=x"), "");
  EXPECT_EQ(cookie_name(""), "");
}

TEST(CookieListHasName, ComparesNamesWithCase) {
  const std::vector<GbkText> items = {"a=1", "b=2"};
  EXPECT_TRUE(cookie_list_has_name(items, "b"));
  EXPECT_FALSE(cookie_list_has_name(items, "B"));
  EXPECT_FALSE(cookie_list_has_name({}, ""));
}

TEST(MergeCookies, NewItemsFirstThenUnnamedOldItems) {
  struct Case {
    std::string old_list;
    std::string new_list;
    std::string merged;
    std::string new_after;
  };
  const std::vector<Case> cases = {
      {"a=1; b=2", "b=3; c=4", "b=3; c=4; a=1", "b=3;c=4"},
      {"a=1; b=2; c=3", "c=9; a=8", "c=9; a=8; b=2", "c=9;a=8"},
      {"a=1; b=2", "b=deleted", "a=1", "b=deleted"},
      {"", "a=deleted", "", "a=deleted"},
      {"a=1", "", "a=1", ""},
      {"", "", "", ""},
      {"a=1;a=2", "", "a=1", ""},
      {"", "x=1;x=1", "x=1", "x=1;x=1"},
      {"", "x=1;x=2", "x=1; x=2", "x=1;x=2"},
      {"A=1", "a=2", "a=2; A=1", "a=2"},
      {"", "a=DELETED", "a=DELETED", "a=DELETED"},
      {"t=a=b", "t=c", "t=c", "t=c"},
      {"a=1\xA1\xA1; b=2", " c = 3 ", "c=3; a=1; b=2", "c=3"},
  };
  for (const auto& c : cases) {
    GbkText old_list = c.old_list;
    GbkText new_list = c.new_list;
    EXPECT_EQ(merge_cookies(old_list, new_list), c.merged)
        << "'" << c.old_list << "' + '" << c.new_list << "'";
    EXPECT_EQ(old_list, c.merged);
    EXPECT_EQ(new_list, c.new_after);
  }
}

}  // namespace
