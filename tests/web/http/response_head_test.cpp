// How both clients read the head of an answer: lines end at LF with or
// without CR, only the head's lines count (not a chunked body's trailers), and
// a folded continuation line is skipped while the rest of the answer is kept.
#include <gtest/gtest.h>

#include <string>

#include "support/loopback_server.h"
#include "web/http/wininet_cookie_store.h"
#include "winhttp_test_call.h"
#include "wininet_test_call.h"

namespace {

TEST(ResponseHead, BothClientsKeepTheHeadsLinesAlike) {
  const struct {
    const char* name;
    std::string answer;
    std::string head;  // the raw header output of both clients
    std::string cookies;
  } cases[] = {
      {"bare LF between lines",
       "HTTP/1.1 200 OK\r\nSet-Cookie: a=1\nSet-Cookie: b=2\r\nContent-Length: 4\r\n\r\nbody",
       "HTTP/1.1 200 OK\r\nSet-Cookie: a=1\r\nSet-Cookie: b=2\r\nContent-Length: 4\r\n\r\n", "a=1; b=2"},
      {"bare LF throughout", "HTTP/1.1 200 OK\nSet-Cookie: a=1\nContent-Length: 4\n\nbody",
       "HTTP/1.1 200 OK\r\nSet-Cookie: a=1\r\nContent-Length: 4\r\n\r\n", "a=1"},
      {"trailer after a chunked body",
       "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
       "4\r\nbody\r\n0\r\nSet-Cookie: t=1\r\n\r\n",
       "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n", ""},
      {"folded line",
       "HTTP/1.1 200 OK\r\nX-Long: one\r\n two\r\n\tthree\r\nSet-Cookie: a=1\r\nContent-Length: "
       "4\r\n\r\nbody",
       "HTTP/1.1 200 OK\r\nX-Long: one\r\nSet-Cookie: a=1\r\nContent-Length: 4\r\n\r\n", "a=1"},
  };
  for (const auto& c : cases) {
    clear_wininet_cookie_store();
    Response odd;
    odd.raw = c.answer;
    odd.keep_alive = false;
    LoopbackServer server(always(odd));

    WinHttpTestCall winhttp;
    winhttp.options.timeout_seconds = 3;
    EXPECT_EQ(winhttp.run(server.url("/")), "body") << c.name;
    EXPECT_EQ(winhttp.status_text, "200 OK") << c.name;
    EXPECT_EQ(winhttp.raw_headers, c.head) << c.name;
    EXPECT_EQ(winhttp.received_cookies, c.cookies) << c.name;

    WinInetTestCall wininet;
    EXPECT_EQ(wininet.run(server.url("/")), "body") << c.name;
    EXPECT_EQ(wininet.raw_headers, c.head) << c.name;
    EXPECT_EQ(wininet.received_cookies, c.cookies) << c.name;
  }
}

}  // namespace
