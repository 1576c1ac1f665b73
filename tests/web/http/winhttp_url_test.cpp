/*
 * Checks split_winhttp_url, which turns a URL into host, port, object name and a secure flag, or
 * refuses it.
 */
#include "web/http/winhttp_url.h"

#include <gtest/gtest.h>

namespace {

// The port defaults to 443 for https and 80 for http, also after an empty ":", and the scheme
// matches in any case. A bracketed IPv6 host keeps its brackets, and blanks, CR and LF in the path
// are percent-encoded.
TEST(WinHttpUrl, SplitsHostPortObjectNameAndScheme) {
  const struct {
    GbkText url;
    GbkText host;
    int port;
    GbkText object_name;
    bool secure;
  } cases[] = {
      {"https://www.example.com/a/b.php?x=1", "www.example.com", 443, "/a/b.php?x=1", true},
      {"http://example.com", "example.com", 80, "/", false},
      {"http://example.com?x=1", "example.com", 80, "/", false},
      {"http://example.com#f", "example.com", 80, "/", false},
      {"HTTPS://Example.com:8443/P?Q#F", "Example.com", 8443, "/P?Q#F", true},
      {"http://example.com:/x", "example.com", 80, "/x", false},
      {"http://[::1]:8080/x", "[::1]", 8080, "/x", false},
      {"http://h/a b\r\n", "h", 80, "/a%20b%0D%0A", false},
  };
  for (const auto& c : cases) {
    const auto parts = split_winhttp_url(c.url);
    ASSERT_TRUE(parts) << c.url;
    EXPECT_EQ(parts->host, c.host) << c.url;
    EXPECT_EQ(parts->port, c.port) << c.url;
    EXPECT_EQ(parts->object_name, c.object_name) << c.url;
    EXPECT_EQ(parts->secure, c.secure) << c.url;
  }
}

// Refused: no scheme, another scheme, an empty host, ports 0 or above 65535, non-digit ports,
// unclosed or trailing-junk brackets, and any user info before "@".
TEST(WinHttpUrl, RefusesWhatCannotBeSplit) {
  for (const GbkText url : {"", "example.com/x", "ftp://example.com/", "http://", "http:///x", "http://h:0/",
                            "http://h:65536/", "http://h:8o/", "http://[::1/", "http://[::1]x/",
                            "http://user:pw@example.com:81/x", "http://127.0.0.1:80@other.invalid/"}) {
    EXPECT_FALSE(split_winhttp_url(url)) << url;
  }
}

}  // namespace
