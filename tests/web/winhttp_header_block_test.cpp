#include "web/winhttp_header_block.h"

#include <gtest/gtest.h>

namespace {

const GbkText kUserAgent =
    "User-Agent: Mozilla/5.0 (compatible; MSIE 9.0; Windows NT 6.1; WOW64; Trident/5.0)\r\n";
const GbkText kAccept = "Accept: text/html, application/xhtml+xml, */*\r\n";
const GbkText kEncoding = "Accept-Encoding: gbk, GB2312\r\n";
const GbkText kLanguage = "Accept-Language: zh-cn\r\n";
const GbkText kContentType = "Content-Type: application/x-www-form-urlencoded\r\n";
const GbkText kCache = "Cache-Control: no-cache\r\n";
const GbkText kAllDefaults = kUserAgent + kAccept + kEncoding + kLanguage + kContentType + kCache;

TEST(WinHttpHeaderBlock, AppendsEachDefaultLineItsSearchTextDoesNotFind) {
  const struct {
    GbkText extra;
    GbkText cookies;
    GbkText block;
  } cases[] = {
      {"", "", kAllDefaults},
      {"", "a=1; b=2", kAllDefaults + "Cookie: a=1; b=2\r\n"},
      {"user-agent: me", "", "user-agent: me\r\n" + kAccept + kEncoding + kLanguage + kContentType + kCache},
      {"content-type: x", "", "content-type: x\r\n" + kAllDefaults},  // exact case only
      {"Content-Type:x", "", "Content-Type:x\r\n" + kUserAgent + kAccept + kEncoding + kLanguage + kCache},
      {"Accept:x", "", "Accept:x\r\n" + kAllDefaults},  // no blank after the colon: not found
      {"COOKIE: s=1", "a=1", "COOKIE: s=1\r\n" + kAllDefaults},
      {"X-Note: Accept-Language: fr", "",  // found anywhere in the block, not only at line starts
       "X-Note: Accept-Language: fr\r\n" + kUserAgent + kAccept + kEncoding + kContentType + kCache},
      {"A: 1\r\nB: 2", "", "A: 1\r\nB: 2\r\n" + kAllDefaults},
  };
  for (const auto& c : cases) EXPECT_EQ(winhttp_header_block(c.extra, c.cookies), c.block) << c.extra;
}

}  // namespace
