// The WinINet-style client, checked on the bytes that reach a loopback server.
#include "web/http/http_wininet.h"

#include <gtest/gtest.h>

#include <optional>

#include "client_answers.h"
#include "support/loopback_server.h"
#include "web/http/curl_handle.h"
#include "web/http/wininet_cookie_store.h"
#include "wininet_test_call.h"

namespace {

// The User-Agent the client sends when the caller's header block has none;
// PlainGetWithEveryOptionLeftOut compares the raw request against it.
const std::string ie9_agent = "Mozilla/4.0 (compatible; MSIE 9.0; Windows NT 6.1)";

// Builds a 200 text response with extra header lines; the defaults ("ok", no lines) are what most
// tests compare the returned text against.
Response ok(std::string body = "ok", std::vector<HeaderLine> headers = {}) {
  return Response::text("HTTP/1.1 200 OK", std::move(body), std::move(headers));
}

// The client's cookie store lasts for the process: each test starts with it empty.
class HttpWinInet : public ::testing::Test {
 protected:
  void SetUp() override { clear_wininet_cookie_store(); }
};

// Records a failure unless the server saw exactly one request, but still returns something: a
// default RecordedRequest when none arrived, so later checks fail on its empty fields instead of
// calling front() on an empty list.
RecordedRequest only_request(const LoopbackServer& server) {
  const auto requests = server.requests();
  EXPECT_EQ(requests.size(), 1u);
  return requests.empty() ? RecordedRequest{} : requests.front();
}

// With every option left out, the request is a GET with Host, the agent above, Accept, the URL
// itself as Referer, Accept-Language and a form Content-Type, in that order. The query goes out
// with its %41 escape as written.
TEST_F(HttpWinInet, PlainGetWithEveryOptionLeftOut) {
  LoopbackServer server(always(ok("picture bytes")));
  const std::string url = server.url("/pic/a.png?v=2&x=%41");
  EXPECT_EQ(text_of(http_request_wininet(url)), "picture bytes");
  // The raw request ends with the blank line: no Content-Length and no body for a GET.
  EXPECT_EQ(only_request(server).raw, "GET /pic/a.png?v=2&x=%41 HTTP/1.1\r\nHost: " + server.host_port() +
                                          "\r\nUser-Agent: " + ie9_agent +
                                          "\r\nAccept: */*\r\nReferer: " + url +
                                          "\r\nAccept-Language: zh-cn\r\n"
                                          "Content-Type: application/x-www-form-urlencoded\r\n\r\n");
}

// The scheme is matched in any case and may be left out. The path keeps its own case and its "../"
// segment, which the client does not resolve.
TEST_F(HttpWinInet, UrlForms) {
  LoopbackServer server(always(ok()));
  const std::string host = "127.0.0.1:" + std::to_string(server.port());
  const struct {
    std::string url;
    std::string target;
  } cases[] = {
      {"http://" + host, "/"},
      {"HTTP://" + host + "/A/b?Q=1", "/A/b?Q=1"},  // the path in the URL's own case
      {host + "/no/scheme", "/no/scheme"},          // read as http
      {"http://" + host + "/q?t=\xB5\xA5\xB0\xE5", "/q?t=\xB5\xA5\xB0\xE5"},  // GBK bytes go as they are
      {"http://" + host + "/a/../b", "/a/../b"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(http_request_wininet(c.url), to_byte_set("ok")) << c.url;
    // Stops the test if the server has recorded no request at all, so back() below never runs on
    // an empty list. After the first case this is already met.
    ASSERT_TRUE(server.wait_for_requests(1));
    EXPECT_EQ(server.requests().back().target, c.target) << c.url;
  }
}

// The object goes into the request line byte for byte, as url_path gives it;
// only the bytes that would split the line are escaped, as the WinHTTP-style
// client escapes its object name. Through a proxy the same bytes follow the
// origin.
TEST_F(HttpWinInet, TheObjectGoesOutExactly) {
  LoopbackServer server(always(ok()));
  const struct {
    std::string object;
    std::string target;
  } cases[] = {
      {"/\xCD\xBC.png", "/\xCD\xBC.png"},  // GBK bytes in the path
      {"/a b.png", "/a%20b.png"},
      {"/a\tb?c d", "/a%09b?c%20d"},
      {"/x\x01y?q=\x7F", "/x%01y?q=%7F"},
      {"/p%41?q=%zz", "/p%41?q=%zz"},  // escapes already there stay as they are
      {"/p#frag", "/p#frag"},          // the fragment is part of the object
  };
  for (const auto& c : cases) {
    // For example, "/a b.png" must arrive as "/a%20b.png": the space is escaped, while "%41" and
    // the malformed "%zz" pass through unchanged.
    EXPECT_EQ(text_of(http_request_wininet(server.url(c.object))), "ok") << c.target;
    EXPECT_EQ(server.requests().back().target, c.target);
  }

  LoopbackServer proxy(always(ok("via proxy")));
  WinInetRequestOptions options;
  options.proxy = GbkText(proxy.host_port());
  // Nothing listens on this port, so "via proxy" can only come from the proxy. The origin is never
  // reached.
  const std::string origin = "http://127.0.0.1:" + std::to_string(unused_loopback_port());
  EXPECT_EQ(text_of(http_request_wininet(origin + "/\xCD\xBC b.png", options)), "via proxy");
  // Through a proxy the target is the absolute URL, with the same escaping: the GBK bytes go out
  // raw and the space becomes %20.
  EXPECT_EQ(only_request(proxy).target, origin + "/\xCD\xBC%20b.png");
}

// No header line that the client builds from a link or an argument can carry
// a line of its own: control bytes in them go out escaped, by one rule.
TEST_F(HttpWinInet, NoLineCanBeAddedThroughALinkOrAnArgument) {
  LoopbackServer server(always(ok()));
  const std::string injected = "\r\nX-Injected: yes\r\nCookie: stolen=1\r\n";
  // The injected text with each CR written as %0D and each LF as %0A; every other byte is
  // unchanged.
  const std::string escaped = "%0D%0AX-Injected: yes%0D%0ACookie: stolen=1%0D%0A";
  const struct {
    const char* carrier;
    std::string link;
    std::string extra_headers;
    std::optional<std::string> cookies;
    const char* header;
    std::string value;
  } cases[] = {
      {"link in the Referer",
       injected + server.url("/a.png"),
       "",
       {},
       "Referer",
       escaped + server.url("/a.png")},
      {"cookies", server.url("/a.png"), "", "a=1\r\nX-Injected: yes", "Cookie", "a=1%0D%0AX-Injected: yes"},
      {"lone LF in a line",
       server.url("/a.png"),
       "X-Note: a\nX-Injected: yes",
       {},
       "X-Note",
       "a%0AX-Injected: yes"},
      {"lone CR in the agent",
       server.url("/a.png"),
       "User-Agent: b\rX-Injected: yes",
       {},
       "User-Agent",
       "b%0DX-Injected: yes"},
  };
  for (const auto& c : cases) {
    WinInetTestCall call;
    call.extra_headers = c.extra_headers;
    // Declared outside the optional so its address stays valid through run(). options.cookies is
    // set only when the case brings cookies, because without them the shared store is used.
    GbkText cookies = c.cookies.value_or("");
    if (c.cookies) call.options.cookies = &cookies;
    EXPECT_EQ(call.run(c.link), "ok") << c.carrier;
    const RecordedRequest request = server.requests().back();
    EXPECT_EQ(request.target, "/a.png") << c.carrier;
    EXPECT_EQ(request.header_count("X-Injected"), 0u) << c.carrier;
    EXPECT_EQ(request.header_count(c.header), 1u) << c.carrier;
    EXPECT_EQ(request.header(c.header), c.value) << c.carrier;
    // find equal to rfind means "stolen" appears at most once in the whole block, so the escaped
    // text was not repeated into another line.
    EXPECT_EQ(request.header_block.find("stolen"), request.header_block.rfind("stolen")) << c.carrier;
  }
}

TEST_F(HttpWinInet, MethodsOutsideTheTableSendGet) {
  LoopbackServer server(always(ok()));
  // 7 and -1 are not request methods the client knows, and both fall back to GET.
  // request_method_get is in the list to show the same result.
  for (int method : {7, -1, request_method_get}) {
    WinInetTestCall call;
    call.options.method = method;
    call.options.body_text = GbkText("ignored");
    EXPECT_EQ(call.run(server.url("/m")), "ok");
    const RecordedRequest request = server.requests().back();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.body, "");
    EXPECT_TRUE(call.body_bytes.empty());  // GET leaves the body bytes alone
  }
}

// The text body is sent with a matching Content-Length and exactly one Content-Type, the default
// one. Its bytes are written back to body_bytes.
TEST_F(HttpWinInet, PostSendsTheBodyTextAndKeepsItsBytes) {
  LoopbackServer server(always(ok("posted")));
  WinInetTestCall call;
  call.options.method = request_method_post;
  call.options.body_text = GbkText("a=1");
  EXPECT_EQ(call.run(server.url("/form")), "posted");
  const RecordedRequest request = only_request(server);
  EXPECT_EQ(request.request_line, "POST /form HTTP/1.1");
  EXPECT_EQ(request.body, "a=1");
  EXPECT_EQ(request.header("Content-Length"), "3");
  EXPECT_EQ(request.header_count("Content-Type"), 1u);
  // No Expect line, so the server is never asked to confirm before the body is sent.
  EXPECT_EQ(request.header_count("Expect"), 0u);
  EXPECT_EQ(call.body_bytes, to_byte_set("a=1"));
}

TEST_F(HttpWinInet, PostPrefersTheBodyBytes) {
  LoopbackServer server(always(ok()));
  WinInetTestCall call;
  call.options.method = request_method_post;
  call.options.body_text = GbkText("text");
  // Non-empty body bytes win over body_text. The leading zero byte is why the expected body is
  // built as a std::string with an explicit length of 3.
  call.body_bytes = {0x00, 0xFF, 0x01};
  call.run(server.url("/"));
  EXPECT_EQ(only_request(server).body, std::string("\x00\xFF\x01", 3));
}

TEST_F(HttpWinInet, PostWithoutAnyBody) {
  LoopbackServer server(always(ok()));
  WinInetRequestOptions options;
  options.method = request_method_post;
  EXPECT_EQ(text_of(http_request_wininet(server.url("/"), options)), "ok");
  const RecordedRequest request = only_request(server);
  EXPECT_EQ(request.method, "POST");
  // A POST with neither kind of body still declares its length, as "0".
  EXPECT_EQ(request.header("Content-Length"), "0");
}

TEST_F(HttpWinInet, HeadSendsItsBodyAndReadsNone) {
  LoopbackServer server(always(ok("not sent for HEAD")));
  WinInetTestCall call;
  call.options.method = request_method_head;
  call.options.body_text = GbkText("h=1");
  // HEAD returns no body text even though the server offers one. The request body is still sent
  // and written back to body_bytes.
  EXPECT_EQ(call.run(server.url("/h")), "");
  const RecordedRequest request = only_request(server);
  EXPECT_EQ(request.request_line, "HEAD /h HTTP/1.1");
  EXPECT_EQ(request.body, "h=1");
  EXPECT_EQ(call.raw_headers.substr(0, 17), "HTTP/1.1 200 OK\r\n");
  EXPECT_EQ(call.body_bytes, to_byte_set("h=1"));

  WinInetRequestOptions plain;
  plain.method = request_method_head;
  EXPECT_EQ(text_of(http_request_wininet(server.url("/plain"), plain)), "");
  EXPECT_EQ(server.requests().back().request_line, "HEAD /plain HTTP/1.1");
  // A HEAD without a body has no Content-Length line at all.
  EXPECT_EQ(server.requests().back().header_count("Content-Length"), 0u);
}

TEST_F(HttpWinInet, CallersAgentAndBlockAsSent) {
  LoopbackServer server(always(ok()));
  // The caller's User-Agent line is recognised in either letter case and replaces the default
  // agent instead of adding a second one.
  for (const std::string agent_line : {"User-Agent: X", "user-agent: X"}) {
    WinInetTestCall call;
    call.extra_headers = agent_line + "\r\nX-Extra: 1";
    const std::string url = server.url("/");
    call.run(url);
    const RecordedRequest request = server.requests().back();
    EXPECT_EQ(request.header("User-Agent"), "X");
    EXPECT_EQ(request.header_count("User-Agent"), 1u);
    // The block sent is the caller's lines followed by the defaults, and it is written back into
    // extra_headers without a trailing CRLF.
    EXPECT_EQ(call.extra_headers,
              agent_line + "\r\nX-Extra: 1\r\nAccept: */*\r\nReferer: " + url +
                  "\r\nAccept-Language: zh-cn\r\nContent-Type: application/x-www-form-urlencoded");
    EXPECT_NE(request.header_block.find(agent_line + "\r\nX-Extra: 1\r\nAccept: */*\r\nReferer: "),
              std::string::npos);
  }
}

TEST_F(HttpWinInet, ReceivedCookiesAndRawHeaders) {
  LoopbackServer server(always(ok("c", {{"set-cookie", "a=1; path=/"}, {"Set-Cookie", "b=2"}})));
  WinInetTestCall call;
  call.run(server.url("/"));
  // Only name=value pairs are kept, joined by "; ". The "path=/" attribute is dropped.
  EXPECT_EQ(call.received_cookies, "a=1; b=2");
  EXPECT_EQ(call.raw_headers.substr(0, 17), "HTTP/1.1 200 OK\r\n");
  EXPECT_NE(call.raw_headers.find("\r\nSet-Cookie: a=1; path=/\r\nSet-Cookie: b=2\r\n"), std::string::npos);
  EXPECT_TRUE(call.raw_headers.ends_with("\r\n\r\n"));
  // The raw headers spell every line name as "Set-Cookie", even the one the server sent in
  // lowercase.
  EXPECT_EQ(call.raw_headers.find("set-cookie"), std::string::npos);
}

TEST_F(HttpWinInet, CookiesGivenEmptyAreMergedWithWhatArrives) {
  LoopbackServer server(always(ok("c", {{"Set-Cookie", "s=9; path=/"}})));
  WinInetTestCall call;
  GbkText cookies;
  call.options.cookies = &cookies;
  call.run(server.url("/"));
  // Empty cookies send no Cookie line, but the pointer still turns merging on, so what arrives
  // fills them.
  EXPECT_EQ(only_request(server).header_count("Cookie"), 0u);
  EXPECT_EQ(cookies, "s=9");
  EXPECT_EQ(call.received_cookies, "s=9");
}

TEST_F(HttpWinInet, CookiesSentAndMerged) {
  LoopbackServer server(always(ok("c", {{"Set-Cookie", "b=3"}, {"Set-Cookie", "a=deleted"}})));
  WinInetTestCall call;
  GbkText cookies = "a=1; b=2; c=4";
  call.options.cookies = &cookies;
  call.run(server.url("/"));
  EXPECT_EQ(only_request(server).header("Cookie"), "a=1; b=2; c=4");
  // Worked merge: "b=3" replaces b=2, "a=deleted" removes a, and c=4 stays, giving "b=3; c=4". The
  // same merged text fills received_cookies and the caller's cookies.
  EXPECT_EQ(call.received_cookies, "b=3; c=4");
  EXPECT_EQ(cookies, "b=3; c=4");
}

TEST_F(HttpWinInet, NoMergeWhenAskedNot) {
  LoopbackServer server(always(ok("c", {{"Set-Cookie", "b=3"}})));
  WinInetTestCall call;
  GbkText cookies = "a=1";
  call.options.cookies = &cookies;
  call.options.merge_cookies = false;
  call.run(server.url("/"));
  // With merging off, received_cookies holds only what arrived and the caller's text is left as
  // given.
  EXPECT_EQ(call.received_cookies, "b=3");
  EXPECT_EQ(cookies, "a=1");
}

TEST_F(HttpWinInet, HeaderBlockTooLargeForTheBuffer) {
  const std::string filler(5000, 'f');
  // The 5000-byte filler makes the response header block larger than the client reads whole.
  LoopbackServer server(always(ok("body", {{"Set-Cookie", "z=1"}, {"X-Filler", filler}})));
  WinInetTestCall call;
  GbkText cookies = "k=1;k=1";
  call.options.cookies = &cookies;
  EXPECT_EQ(call.run(server.url("/")), "body");
  // raw_headers comes back as 5000 spaces, the same as when nothing answers, and z=1 is never
  // seen. The body is still returned.
  EXPECT_EQ(call.raw_headers, std::string(5000, ' '));
  EXPECT_EQ(call.received_cookies, "k=1");  // the cookies to send alone, tidied by the merge
  EXPECT_EQ(cookies, "k=1");
}

TEST_F(HttpWinInet, ErrorStatusBodyComesBackLikeAnyOther) {
  LoopbackServer server(always(Response::text("HTTP/1.1 404 Not Found", "missing")));
  WinInetTestCall call;
  // A 404 is not an error to the caller: its body comes back like any other, and the status line
  // opens raw_headers.
  EXPECT_EQ(call.run(server.url("/x")), "missing");
  EXPECT_EQ(call.raw_headers.substr(0, 24), "HTTP/1.1 404 Not Found\r\n");
}

TEST_F(HttpWinInet, RedirectsFollowedUnlessAskedNot) {
  LoopbackServer server([](const RecordedRequest& request) {
    if (request.target == "/old") {
      Response moved = Response::redirect("HTTP/1.1 302 Found", "/new");
      moved.headers.push_back({"Set-Cookie", "hop=1"});
      moved.body = "moved";
      return moved;
    }
    return ok("arrived", {{"X-Final", "yes"}});
  });
  WinInetTestCall follow;
  EXPECT_EQ(follow.run(server.url("/old")), "arrived");
  ASSERT_EQ(server.request_count(), 2u);
  // The first response had no caller cookies to go into, so hop=1 went to the client's store and
  // is sent on the redirect.
  EXPECT_EQ(server.requests()[1].header("Cookie"), "hop=1");  // the client's own cookies, within the call
  EXPECT_EQ(follow.raw_headers.substr(0, 17), "HTTP/1.1 200 OK\r\n");
  EXPECT_EQ(follow.received_cookies, "");  // only the final response's lines count

  WinInetTestCall stay;
  stay.options.no_redirect = true;
  EXPECT_EQ(stay.run(server.url("/old")), "moved");
  // Three requests: two from the redirect the first call followed, and one here, where the client
  // stopped at the 302.
  EXPECT_EQ(server.request_count(), 3u);
  EXPECT_EQ(stay.raw_headers.substr(0, 20), "HTTP/1.1 302 Found\r\n");
  EXPECT_EQ(stay.received_cookies, "hop=1");
}

// Without cookies of the caller's, one store serves every call of the process:
// what one download sets goes with the next. A call that brings cookies
// neither sends the stored ones nor stores what it receives.
TEST_F(HttpWinInet, CookieStoreLastsForTheProcess) {
  LoopbackServer server([](const RecordedRequest& request) {
    if (request.target == "/set") return ok("set", {{"Set-Cookie", "s=1; path=/"}});
    if (request.target == "/own") return ok("own", {{"Set-Cookie", "t=2; path=/"}});
    return ok();
  });
  EXPECT_EQ(text_of(http_request_wininet(server.url("/set"))), "set");
  EXPECT_EQ(text_of(http_request_wininet(server.url("/next"))), "ok");
  // s=1 came from the store, filled by the earlier call that had no cookies of its own.
  EXPECT_EQ(server.requests().back().header("Cookie"), "s=1");

  GbkText cookies = "c=3";
  WinInetRequestOptions own;
  own.cookies = &cookies;
  EXPECT_EQ(text_of(http_request_wininet(server.url("/own"), own)), "own");
  // A call with its own cookies sends only those, not s=1 from the store.
  EXPECT_EQ(server.requests().back().header("Cookie"), "c=3");
  // The arriving t=2 is merged ahead of the caller's c=3.
  EXPECT_EQ(cookies, "t=2; c=3");

  EXPECT_EQ(text_of(http_request_wininet(server.url("/last"))), "ok");
  // The store still holds only s=1: t=2 went to the caller's cookies, not to the store.
  EXPECT_EQ(server.requests().back().header("Cookie"), "s=1");
}

// A Cookie line of the caller's and the cookies of the store go out as one
// Cookie line.
TEST_F(HttpWinInet, OneCookieLineWithTheStoreAndTheCallersLine) {
  LoopbackServer server([](const RecordedRequest& request) {
    if (request.target == "/set") return ok("set", {{"Set-Cookie", "s=1; path=/"}});
    return ok();
  });
  EXPECT_EQ(text_of(http_request_wininet(server.url("/set"))), "set");
  WinInetTestCall call;
  call.extra_headers = "Cookie: mine=2";
  EXPECT_EQ(call.run(server.url("/next")), "ok");
  const RecordedRequest request = server.requests().back();
  // The test fixes only that there is one Cookie line holding both pairs, not the order of the
  // pairs.
  EXPECT_EQ(request.header_count("Cookie"), 1u);
  const std::string line = request.header("Cookie").value_or("");
  EXPECT_NE(line.find("mine=2"), std::string::npos) << line;
  EXPECT_NE(line.find("s=1"), std::string::npos) << line;
}

TEST_F(HttpWinInet, GivenCookiesTurnTheClientsOwnOff) {
  LoopbackServer server([](const RecordedRequest& request) {
    if (request.target == "/old") {
      Response moved = Response::redirect("HTTP/1.1 302 Found", "/new");
      moved.headers.push_back({"Set-Cookie", "hop=1"});
      return moved;
    }
    return ok();
  });
  WinInetTestCall call;
  GbkText cookies;
  // Even empty cookies from the caller turn the store off, so the hop=1 set by the 302 is not sent
  // on the redirect.
  call.options.cookies = &cookies;
  call.run(server.url("/old"));
  ASSERT_EQ(server.request_count(), 2u);
  EXPECT_EQ(server.requests()[1].header_count("Cookie"), 0u);
}

// The caller's Cookie and Authorization lines follow a redirect within the
// origin, and stay behind when it leads to another.
TEST_F(HttpWinInet, CallersCookiesAndCredentialsStayWithTheirOrigin) {
  LoopbackServer elsewhere(always(ok("elsewhere")));
  LoopbackServer server([&](const RecordedRequest& request) {
    // The chain is /same, then /other on the same server, then a URL on the second server.
    if (request.target == "/same") return Response::redirect("HTTP/1.1 302 Found", "/other");
    if (request.target == "/other") return Response::redirect("HTTP/1.1 302 Found", elsewhere.url("/x"));
    return ok();
  });
  WinInetTestCall call;
  call.extra_headers = "Authorization: Basic dTpw";
  GbkText cookies = "a=1";
  call.options.cookies = &cookies;
  EXPECT_EQ(call.run(server.url("/same")), "elsewhere");
  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1].header("Cookie"), "a=1");
  EXPECT_EQ(requests[1].header("Authorization"), "Basic dTpw");
  const RecordedRequest moved = only_request(elsewhere);
  // The Cookie and Authorization lines are dropped once the redirect reaches the other server,
  // while defaults such as Accept-Language are still sent.
  EXPECT_EQ(moved.header_count("Cookie"), 0u);
  EXPECT_EQ(moved.header_count("Authorization"), 0u);
  EXPECT_EQ(moved.header("Accept-Language"), "zh-cn");
}

TEST_F(HttpWinInet, HttpsWithACheckedCertificate) {
  LoopbackServer server(always(ok("secure")), Transport::tls);
  const std::string url = "HTTPS://127.0.0.1:" + std::to_string(server.port()) + "/s";
  // The server's certificate is not trusted yet, so the call returns empty text. The uppercase
  // scheme is still read as https.
  EXPECT_EQ(text_of(http_request_wininet(url)), "") << "an unknown certificate is refused";
  trust_only_certificates(server.certificate_pem());
  EXPECT_EQ(text_of(http_request_wininet(url)), "secure");
  trust_only_certificates("");
  // A refused handshake records no request (see ServesAnExpiredCertificateWhenAsked), so the last
  // request is the one from the trusted call.
  EXPECT_EQ(server.requests().back().request_line, "GET /s HTTP/1.1");
}

TEST_F(HttpWinInet, NeverRedirectedFromHttpsDownToHttp) {
  LoopbackServer plain(always(ok("plain")));
  LoopbackServer secure(always(Response::redirect("HTTP/1.1 302 Found", plain.url("/down"))), Transport::tls);
  trust_only_certificates(secure.certificate_pem());
  WinInetTestCall call;
  call.run(secure.url("/"));
  trust_only_certificates("");
  // The 302 from the https server to an http URL is not followed: the plain server is never
  // contacted.
  EXPECT_EQ(plain.request_count(), 0u);
  EXPECT_EQ(secure.request_count(), 1u);
}

TEST_F(HttpWinInet, NamedProxyGetsTheAbsoluteRequest) {
  LoopbackServer proxy(always(ok("via proxy")));
  const int origin_port = unused_loopback_port();
  WinInetTestCall call;
  call.options.proxy = GbkText(proxy.host_port());
  const std::string url = "http://127.0.0.1:" + std::to_string(origin_port) + "/p?q=1";
  EXPECT_EQ(call.run(url), "via proxy");
  // The request line carries the whole URL, query included. The origin port is unused, so only the
  // proxy can answer.
  EXPECT_EQ(only_request(proxy).request_line, "GET " + url + " HTTP/1.1");
}

// For an http URL the proxy is one for http only: an https hop of its
// redirect chain goes direct. For an https URL it serves every scheme, https
// through a tunnel.
TEST_F(HttpWinInet, ProxyForHttpOnlyWhenTheUrlIsHttp) {
  LoopbackServer secure(always(ok("secure direct")), Transport::tls);
  LoopbackServer proxy(
      [&](const RecordedRequest& request) {
        // CONNECT is answered with 200 so the client opens a tunnel. Requests inside the tunnel
        // get the secure text.
        if (request.method == "CONNECT") return Response::text("HTTP/1.1 200 Connection established", "");
        if (request.through_tunnel) return ok("secure through the proxy");
        // A plain proxied request is redirected to the https server, a hop that must go direct.
        return Response::redirect("HTTP/1.1 302 Found", secure.url("/up"));
      },
      Transport::plain);
  // Both certificates are trusted, because inside the tunnel it is the proxy that answers with its
  // own certificate.
  const TrustedCertificate trusted(secure.certificate_pem() + proxy.certificate_pem());
  WinInetRequestOptions options;
  options.proxy = GbkText(proxy.host_port());

  const std::string plain_url = "http://127.0.0.1:" + std::to_string(unused_loopback_port()) + "/p";
  EXPECT_EQ(text_of(http_request_wininet(plain_url, options)), "secure direct");
  // The proxy saw only the first, http hop; the https hop went straight to the secure server.
  EXPECT_EQ(only_request(proxy).target, plain_url);
  EXPECT_EQ(only_request(secure).target, "/up");

  const std::string secure_url = "https://127.0.0.1:" + std::to_string(unused_loopback_port()) + "/s";
  EXPECT_EQ(text_of(http_request_wininet(secure_url, options)), "secure through the proxy");
  const auto through = proxy.requests();
  // Three requests: the earlier plain one, then CONNECT, then the tunnelled GET with an
  // origin-form target.
  ASSERT_EQ(through.size(), 3u);
  EXPECT_EQ(through[1].method, "CONNECT");
  EXPECT_EQ(through[2].target, "/s");
}

TEST_F(HttpWinInet, NothingListening) {
  WinInetTestCall call;
  EXPECT_EQ(call.run("http://127.0.0.1:" + std::to_string(unused_loopback_port()) + "/"), "");
  // With no response, raw_headers is the same 5000 spaces as for an oversized header block, and no
  // cookies are reported.
  EXPECT_EQ(call.raw_headers, std::string(5000, ' '));
  EXPECT_EQ(call.received_cookies, "");
  // The default lines are written back into extra_headers even though the connection failed, so
  // they are built before connecting.
  EXPECT_TRUE(call.extra_headers.starts_with("Accept: */*\r\nReferer: http://127.0.0.1:"));
}

TEST_F(HttpWinInet, BodyBrokenOffKeepsWhatArrived) {
  Response cut = ok(std::string(10000, 'b'));
  // The server closes after 4000 of the 10000 promised bytes; the client returns those 4000 bytes,
  // not an empty result.
  cut.close_after_body_bytes = 4000;
  LoopbackServer server(always(cut));
  WinInetTestCall call;
  EXPECT_EQ(call.run(server.url("/")), std::string(4000, 'b'));
}

// A caller's limit on the body: a longer one, even one that never ends, is
// broken off at the limit, across the pieces it arrives in.
TEST_F(HttpWinInet, BodyReadUpToTheCallersLimit) {
  std::string body(100000, 'x');
  // The letters cycle a to z, so a piece that is dropped, repeated or out of place changes the
  // text compared.
  for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>('a' + i % 26);
  Response endless = ok(body.substr(0, 7000));
  endless.endless_body = true;
  // The body repeats its first 7000 bytes without end and has no length, so only the caller's
  // limit stops the read.
  endless.framing = BodyFraming::close_delimited;
  std::string repeated;
  while (repeated.size() < 50001) repeated += body.substr(0, 7000);
  const struct {
    const char* name;
    Response answer;
    std::size_t limit;
    std::string expected;
  } cases[] = {{"shorter than the limit", ok(body), 100001, body},
               {"as long as the limit", ok(body), 100000, body},
               {"one byte longer", ok(body), 99999, body.substr(0, 99999)},
               {"within the first piece", ok(body), 10, body.substr(0, 10)},
               {"never ending", endless, 50001, repeated.substr(0, 50001)}};
  for (const auto& c : cases) {
    LoopbackServer server(always(c.answer));
    // The third argument is the byte limit; for example, 99999 cuts the 100000-byte body by one
    // byte, and 10 stops inside the first piece.
    EXPECT_EQ(text_of(http_request_wininet(server.url("/"), {}, c.limit)), c.expected) << c.name;
  }
}

TEST_F(HttpWinInet, UnusableUrlTouchesNoOutput) {
  // The URLs have no host, an empty host, or a user name ahead of the host.
  for (const std::string url :
       {"", "http:///path", "http://user@evil.example/", "http://127.0.0.1:1@evil.example/"}) {
    WinInetTestCall call;
    call.extra_headers = "X: 1";
    call.body_bytes = {1};
    call.options.method = request_method_post;
    call.options.body_text = GbkText("t");
    EXPECT_EQ(call.run(url), "") << url;
    EXPECT_EQ(call.extra_headers, "X: 1");
    // raw_headers and received_cookies keep their starting value "before", and extra_headers is
    // not rewritten, so the client stops before touching any output.
    EXPECT_EQ(call.raw_headers, "before");
    EXPECT_EQ(call.received_cookies, "before");
    EXPECT_EQ(call.body_bytes, ByteSet{1});
  }
}

}  // namespace
