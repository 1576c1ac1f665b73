/*
 * Checks that header_value_after_colon gives the text after the first colon with blanks trimmed
 * from both ends, and empty text when there is no colon or nothing follows it.
 */
#include "web/http/header_value.h"

#include <gtest/gtest.h>

namespace {

TEST(HeaderValueAfterColon, TrimsTheTextAfterTheFirstColon) {
  EXPECT_EQ(header_value_after_colon("User-Agent:  X "), "X");
  EXPECT_EQ(header_value_after_colon("Host: a.com:8080"), "a.com:8080");
  EXPECT_EQ(header_value_after_colon("K:\xA1\xA1v\r\n"), "v\r\n");  // CR and LF stay
  EXPECT_EQ(header_value_after_colon("K:"), "");
  EXPECT_EQ(header_value_after_colon("no colon"), "");
  EXPECT_EQ(header_value_after_colon(""), "");
}

}  // namespace
