/*
 * Checks the steps the WinInet client runs before sending: choosing the verb, the request flags
 * and the agent, completing the header block, and reading raw headers back from a fixed buffer.
 */
#include "web/http/wininet_request_setup.h"

#include <gtest/gtest.h>

namespace {

// Only the get, post and head methods map to their verbs; an absent method, PUT and any other
// number all give GET.
TEST(WinInetSetup, Verbs) {
  const struct {
    OptionalArg<int> method;
    std::string_view verb;
  } cases[] = {{{}, "GET"},
               {request_method_get, "GET"},
               {request_method_post, "POST"},
               {request_method_head, "HEAD"},
               {request_method_put, "GET"},  // not one of this client's methods
               {7, "GET"},
               {-1, "GET"}};
  for (const auto& c : cases) EXPECT_EQ(wininet_verb(c.method), c.verb) << c.method.value;
}

TEST(WinInetSetup, RequestFlags) {
  WinInetRequestOptions none;
  EXPECT_EQ(wininet_request_flags("http://h.example/a?b=1", none), 0x80004010u);
  EXPECT_EQ(wininet_request_flags("https://h.example/", none), 0x80800010u);
  EXPECT_EQ(wininet_request_flags("HTTPS://h.example/", none), 0x80800010u);
  EXPECT_EQ(wininet_request_flags("h.example/https://", none), 0x80004010u);

  // A given cookie pointer adds a bit even when its text is empty, so the test is on the pointer,
  // not the content.
  GbkText cookies;  // given, though empty
  WinInetRequestOptions with_cookies;
  with_cookies.cookies = &cookies;
  EXPECT_EQ(wininet_request_flags("http://h.example/", with_cookies), 0x80004010u | 0x00080000u);

  WinInetRequestOptions no_redirect;
  no_redirect.no_redirect = true;
  // no_redirect adds its own bit on top of the scheme's flags.
  EXPECT_EQ(wininet_request_flags("https://h.example/", no_redirect), 0x80800010u | 0x00200000u);
}

// A User-Agent line in the extra headers, with its name in any case, replaces the default agent;
// its value is trimmed of surrounding blanks, as "  Y " gives "Y".
TEST(WinInetSetup, Agent) {
  const struct {
    const char* extra_headers;
    const char* agent;
  } cases[] = {
      {"", "Mozilla/4.0 (compatible; MSIE 9.0; Windows NT 6.1)"},
      {"Accept: x", "Mozilla/4.0 (compatible; MSIE 9.0; Windows NT 6.1)"},
      {"User-Agent: X", "X"},
      {"user-agent: X", "X"},
      {"Accept: a\r\nUser-Agent:  Y \r\nX-B: c", "Y"},
  };
  for (const auto& c : cases) EXPECT_EQ(wininet_agent(c.extra_headers), c.agent) << c.extra_headers;
}

// Accept, Referer (the request URL), Accept-Language and Content-Type are each added only when the
// block lacks that exact-case name. The lines are joined by CR LF with no trailing CR LF.
TEST(WinInetSetup, HeaderBlock) {
  const std::string url = "http://h.example/p?q=1";
  const std::string defaults_after_accept =
      "\r\nReferer: " + url + "\r\nAccept-Language: zh-cn\r\nContent-Type: application/x-www-form-urlencoded";
  const struct {
    std::string block;
    std::string cookies;
    std::string result;
  } cases[] = {
      {"", "", "Accept: */*" + defaults_after_accept},
      {"User-Agent: X", "", "User-Agent: X\r\nAccept: */*" + defaults_after_accept},
      {"accept: a", "", "accept: a\r\nAccept: */*" + defaults_after_accept},  // the names count with case
      {"Accept: a\r\nReferer: r\r\nAccept-Language: en\r\nContent-Type: t", "",
       "Accept: a\r\nReferer: r\r\nAccept-Language: en\r\nContent-Type: t"},
      {"", "a=1; b=2", "Accept: */*" + defaults_after_accept + "\r\nCookie: a=1; b=2"},
      {"", "Cookie: a=1", "Accept: */*" + defaults_after_accept + "\r\nCookie: a=1"},
      {"", "a=1\r\nX-Injected: yes",
       "Accept: */*" + defaults_after_accept + "\r\nCookie: a=1%0D%0AX-Injected: yes"},
  };
  for (const auto& c : cases) {
    GbkText block = c.block;
    complete_wininet_header_block(block, url, c.cookies);
    EXPECT_EQ(block, c.result) << c.block;
  }
}

// The buffer holds 5000 bytes: text of 4999 bytes comes back whole, and a 5000-byte text or no
// response gives 5000 blanks. Text stops at its first zero byte.
TEST(WinInetSetup, RawHeadersAsTheBufferHoldsThem) {
  const std::string fits(4999, 'h');
  EXPECT_EQ(wininet_raw_headers(fits), fits);
  EXPECT_EQ(wininet_raw_headers(std::string(5000, 'h')), std::string(5000, ' '));
  EXPECT_EQ(wininet_raw_headers(std::string("HTTP/1.1 200 OK\r\n\0junk", 22)), "HTTP/1.1 200 OK\r\n");
  EXPECT_EQ(wininet_raw_headers(""), std::string(5000, ' '));  // no response
}

}  // namespace
