#include "web/http/hz_text.h"

#include <gtest/gtest.h>

namespace {

TEST(HzText, ReadsBothModesIntoGbk) {
  const struct {
    std::string hz;
    std::string gbk;
  } cases[] = {
      {"plain text", "plain text"},
      {"~{VPND~}", "\xD6\xD0\xCE\xC4"},  // 中文
      {"a~{VP~}b~{ND~}c",
       "a\xD6\xD0"
       "b\xCE\xC4"
       "c"},
      {"~~ and ~{~~~}", "~ and ??"},  // "~~" is a tilde only in one-byte mode
      {"joined~\nline", "joinedline"},
      {"~{VP\nND~}", "\xD6\xD0\n\xCE\xC4"},  // a control byte passes, the mode stays
      {"~{V", "?"},                          // half a pair
      {"\xD6\xD0", "??"},                    // eight-bit bytes are no HZ
      {"~}x~{", "x"},
      {"~x", "~x"},
  };
  for (const auto& c : cases) EXPECT_EQ(hz_to_gbk(c.hz), c.gbk) << c.hz;
}

}  // namespace
