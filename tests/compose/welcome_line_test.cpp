/*
 * Checks that welcome_line puts the greeting before a GBK nickname and the account, with the
 * account in full-width brackets, even when both are empty.
 */
#include "compose/welcome_line.h"

#include <gtest/gtest.h>

#include "platform/runtime/code_page.h"

namespace {

TEST(WelcomeLine, JoinsNicknameAndAccountInFullWidthBrackets) {
  EXPECT_EQ(gbk_to_utf8(welcome_line(utf8_to_gbk("青岚Studio"), "3172094")), "欢迎您, 青岚Studio（3172094）");
  EXPECT_EQ(gbk_to_utf8(welcome_line("", "")), "欢迎您, （）");
  // Each full-width bracket takes two GBK bytes, so the last six bytes are N, bracket, A, bracket.
  const GbkText line = welcome_line("N", "A");
  EXPECT_EQ(line.substr(line.size() - 6),
            "N\xA3\xA8"
            "A\xA3\xA9");
}

}  // namespace
