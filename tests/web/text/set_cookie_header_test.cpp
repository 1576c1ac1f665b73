#include "web/text/set_cookie_header.h"

#include <gtest/gtest.h>

namespace {

TEST(SetCookieHeader, NamesNormalised) {
  EXPECT_EQ(normalise_set_cookie_names("set-cookie: a=1\r\nSET-COOKIE: b=2\r\nX-sEt-CoOkIe: c\r\n"),
            "Set-Cookie: a=1\r\nSet-Cookie: b=2\r\nX-Set-Cookie: c\r\n");
}

TEST(SetCookieHeader, ItemOfALine) {
  const struct {
    const char* line;
    std::optional<GbkText> item;
  } cases[] = {
      {"Set-Cookie: a=1; path=/; HttpOnly", "a=1"},
      {"Set-Cookie:  b=2 ", "b=2"},
      {"Set-Cookie: c=3;", "c=3"},
      {"Set-Cookie: ;x", ""},
      {"X-Set-Cookie-Note: n", "X-Set-Cookie-Note: n"},  // any line holding the words counts
      {"set-cookie: d=4", std::nullopt},                 // the block is normalised first
      {"Content-Type: text/html; charset=gbk", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(set_cookie_item(c.line), c.item) << c.line;
}

TEST(SetCookieHeader, ReceivedCookiesOfABlock) {
  EXPECT_EQ(
      received_cookies_of("HTTP/1.1 200 OK\r\nSet-Cookie: a=1; path=/\r\nX: y\r\nSet-Cookie: b=2\r\n\r\n"),
      "a=1; b=2");
  EXPECT_EQ(received_cookies_of("HTTP/1.1 200 OK\r\nX: y\r\n\r\n"), "");
  EXPECT_EQ(received_cookies_of("Set-Cookie: ;\r\nSet-Cookie: e=5"), "; e=5");
  EXPECT_EQ(received_cookies_of(""), "");
}

}  // namespace
