// The request side of the WinHTTP client, checked on the bytes that reach a
// loopback server.
#include "web/http/http_winhttp.h"

#include <gtest/gtest.h>

#include "support/loopback_server.h"
#include "web/http/curl_handle.h"
#include "web/http/redirect_rule.h"
#include "winhttp_test_call.h"

namespace {

using namespace std::string_literals;

// The default lines that follow Host, in the order they are sent. The expected request texts below
// are built from this, so any change to the client's defaults must change this text as well.
const std::string default_lines =
    "User-Agent: Mozilla/5.0 (compatible; MSIE 9.0; Windows NT 6.1; WOW64; Trident/5.0)\r\n"
    "Accept: text/html, application/xhtml+xml, */*\r\n"
    "Accept-Encoding: gbk, GB2312\r\n"
    "Accept-Language: zh-cn\r\n"
    "Content-Type: application/x-www-form-urlencoded\r\n"
    "Cache-Control: no-cache\r\n";

// Content-Type is the default line that takes the place of a caller's line of that name, at the
// caller's position (see the compose test).
const std::string content_type_line = "Content-Type: application/x-www-form-urlencoded\r\n";

// The default lines without the one of that name.
std::string default_lines_but(const std::string& name) {
  // Searching for the name with its colon keeps "Accept" from matching "Accept-Encoding". For
  // "Accept" the result is the text before that line joined to the text after its CRLF (the find
  // plus 2).
  const auto begin = default_lines.find(name + ":");
  return default_lines.substr(0, begin) + default_lines.substr(default_lines.find("\r\n", begin) + 2);
}

Response ok(std::string body = "ok") { return Response::text("HTTP/1.1 200 OK", std::move(body)); }

// Expects exactly one recorded request and returns it. When none came it returns an empty
// RecordedRequest, so the caller's checks fail instead of reading past the end.
RecordedRequest only_request(const LoopbackServer& server) {
  const auto requests = server.requests();
  EXPECT_EQ(requests.size(), 1u);
  return requests.empty() ? RecordedRequest{} : requests.front();
}

TEST(HttpWinHttp, SendsTheDefaultHeaderBlockAndNothingElse) {
  LoopbackServer server(always(ok()));
  WinHttpTestCall call;
  EXPECT_EQ(call.run(server.url("/")), "ok");
  const auto request = only_request(server);
  // The whole head must match byte for byte: Host, the default lines, then the blank line. A GET
  // without a body therefore sends no Content-Length.
  EXPECT_EQ(request.raw, "GET / HTTP/1.1\r\nHost: " + server.host_port() + "\r\n" + default_lines + "\r\n");
}

TEST(HttpWinHttp, RequestsTheObjectNameOfEachUrlForm) {
  LoopbackServer server(always(ok()));
  // url("") gives scheme, host and port with no path, so each tail below follows the host
  // directly.
  const std::string origin = server.url("");
  const struct {
    std::string url_tail;
    std::string target;
  } cases[] = {
      {"", "/"},
      {"/", "/"},
      {"?q=1", "/"},  // a query right after the host is not sent
      {"#top", "/"},
      {"/a/b.php?x=1&y=%41", "/a/b.php?x=1&y=%41"},
      {"/p#frag", "/p#frag"},
      {"/p?q#frag", "/p?q#frag"},
      {"/a b\tc", "/a%20b%09c"},
      {"/q?t=\xB5\xA5\xB0\xE5", "/q?t=\xB5\xA5\xB0\xE5"},  // GBK bytes go as they are
  };
  for (const auto& c : cases) {
    WinHttpTestCall call;
    call.run(origin + c.url_tail);
    ASSERT_TRUE(server.wait_for_requests(1));
    EXPECT_EQ(server.requests().back().target, c.target) << c.url_tail;
  }
  WinHttpTestCall upper;
  // The scheme is matched without regard to case: capital HTTP still makes a plain request.
  EXPECT_EQ(upper.run("HTTP://127.0.0.1:" + std::to_string(server.port()) + "/X"), "ok");
  EXPECT_EQ(server.requests().back().target, "/X");
}

TEST(HttpWinHttp, SendsTheVerbOfEachMethodWithTheBody) {
  LoopbackServer server(always(ok()));
  const struct {
    // Unset in the first case. The values 9 and -1 are not any of the named method constants, and
    // both send GET.
    OptionalArg<int> method;
    std::string body;
    std::string request_line;
    std::optional<std::string> content_length;
  } cases[] = {
      {{}, "", "GET / HTTP/1.1", std::nullopt},
      {request_method_get, "", "GET / HTTP/1.1", std::nullopt},
      {9, "", "GET / HTTP/1.1", std::nullopt},
      {-1, "", "GET / HTTP/1.1", std::nullopt},
      {request_method_post, "a=1&b=2", "POST / HTTP/1.1", "7"},
      {request_method_post, "", "POST / HTTP/1.1", "0"},
      {request_method_head, "", "HEAD / HTTP/1.1", std::nullopt},
      {request_method_put, "put", "PUT / HTTP/1.1", "3"},
      {request_method_get, "with get", "GET / HTTP/1.1", "8"},
      {request_method_head, "with head", "HEAD / HTTP/1.1", "9"},
  };
  for (const auto& c : cases) {
    WinHttpTestCall call;
    call.options.method = c.method;
    // An empty body is left unset rather than given as empty text.
    if (!c.body.empty()) call.options.body_text = c.body;
    call.run(server.url("/"));
    const auto request = server.requests().back();
    EXPECT_EQ(request.request_line, c.request_line) << c.method.value;
    EXPECT_EQ(request.body, c.body) << c.method.value;
    // Content-Length is sent whenever a body is given, even with GET or HEAD, and is 0 for a POST
    // without one. A GET or HEAD without a body sends none.
    EXPECT_EQ(request.header("Content-Length"), c.content_length) << c.method.value;
    EXPECT_EQ(request.header_count("Content-Type"), 1u);
    EXPECT_EQ(request.header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(call.status_text, "200 OK");
  }
}

TEST(HttpWinHttp, SendsALargeBodyWithoutWaitingForContinue) {
  LoopbackServer server(always(ok()));
  WinHttpTestCall call;
  call.options.method = request_method_post;
  // 3 << 20 is 3,145,728 bytes. All of it must arrive with no Expect header, so the client never
  // waits for a 100 Continue reply.
  call.options.body_text = std::string(3 << 20, 'b');
  EXPECT_EQ(call.run(server.url("/")), "ok");
  const auto request = only_request(server);
  EXPECT_EQ(request.body.size(), 3u << 20);
  EXPECT_FALSE(request.header("Expect"));
}

// A caller's line of a default name takes that default's place. A repeated name keeps only its
// later line, and a later empty value drops both lines. Cookies given as text add a Cookie line
// after the defaults unless the caller already sent one.
TEST(HttpWinHttp, ComposesTheHeaderBlockFromExtraLinesAndCookies) {
  LoopbackServer server(always(ok()));
  const struct {
    OptionalArg<GbkText> extra;
    std::optional<GbkText> cookies;  // nullopt: not given
    std::string expected_after_host;
  } cases[] = {
      {"user-agent: mine"s, std::nullopt, "user-agent: mine\r\n" + default_lines_but("User-Agent")},
      // The default Content-Type line follows in the block and replaces the caller's line of that name.
      {"content-type: text/plain"s, std::nullopt, content_type_line + default_lines_but("Content-Type")},
      {"X-One: 1\r\nx-one: 2"s, std::nullopt, "x-one: 2\r\n" + default_lines},
      {"X-Gone: 1\r\nX-Kept: k\r\nx-gone:"s, std::nullopt,
       "X-Kept: k\r\n" + default_lines},  // empty: removed
      {"Accept:x"s, std::nullopt,  // no blank after the colon: the default line is added, and replaces it
       "Accept: text/html, application/xhtml+xml, */*\r\n" + default_lines_but("Accept")},
      {"X-One: 1\r\nX-Two: 2"s, "a=1; b=2",
       "X-One: 1\r\nX-Two: 2\r\n" + default_lines + "Cookie: a=1; b=2\r\n"},
      {"Cookie: mine=1"s, "a=1", "Cookie: mine=1\r\n" + default_lines},
      {{}, "", default_lines},  // given but empty: no Cookie line
      {"X-Empty:"s, std::nullopt, "X-Empty:\r\n" + default_lines},
      {"X-Accept: q"s, std::nullopt,  // names no Accept header, yet hides the default line
       "X-Accept: q\r\n" + default_lines_but("Accept")},
  };
  for (const auto& c : cases) {
    WinHttpTestCall call;
    GbkText cookies = c.cookies.value_or("");
    call.options.extra_headers = c.extra;
    // cookies points at the local copy only when the case gives them. Text that is given but empty
    // adds no Cookie line.
    if (c.cookies) call.options.cookies = &cookies;
    call.run(server.url("/h"));
    const auto request = server.requests().back();
    EXPECT_EQ(request.header_block, "Host: " + server.host_port() + "\r\n" + c.expected_after_host)
        << c.extra.value;
  }
}

TEST(HttpWinHttp, SendsBasicCredentialsOnlyWhenBothHalvesAreGiven) {
  LoopbackServer server(always(ok()));
  const struct {
    GbkText user;
    GbkText password;
    std::optional<std::string> authorization;
  } cases[] = {
      {"u", "p", "Basic dTpw"},
      {"u", "", std::nullopt},
      {"", "p", std::nullopt},
  };
  for (const auto& c : cases) {
    WinHttpTestCall call;
    // With both halves the header uses the Basic scheme. With either half empty, no Authorization
    // header is sent and the request still succeeds.
    call.options.server_user = c.user;
    call.options.server_password = c.password;
    EXPECT_EQ(call.run(server.url("/")), "ok");
    EXPECT_EQ(server.requests().back().header("Authorization"), c.authorization) << c.user << c.password;
  }
}

TEST(HttpWinHttp, SendsPlainRequestsToTheProxyInAbsoluteForm) {
  LoopbackServer origin(always(ok("origin")));
  LoopbackServer proxy(always(ok("via proxy")));
  WinHttpTestCall call;
  call.options.proxy = proxy.host_port();
  call.options.proxy_user = "pu"s;
  call.options.proxy_password = "pp"s;
  EXPECT_EQ(call.run(origin.url("/x?y=1")), "via proxy");
  const auto request = only_request(proxy);
  // Through a proxy, a plain request names the full URL, query included, and both proxy halves
  // produce a Proxy-Authorization header. The origin itself sees nothing.
  EXPECT_EQ(request.request_line, "GET " + origin.url("/x?y=1") + " HTTP/1.1");
  EXPECT_EQ(request.header("Proxy-Authorization"), "Basic cHU6cHA=");
  EXPECT_EQ(origin.request_count(), 0u);

  WinHttpTestCall default_port;  // the proxy resolves the name; the default port is not written out
  default_port.options.proxy = proxy.host_port();
  EXPECT_EQ(default_port.run("http://img.lumo.example/a.png?v=1"), "via proxy");
  EXPECT_EQ(proxy.requests().back().request_line, "GET http://img.lumo.example/a.png?v=1 HTTP/1.1");
  EXPECT_EQ(proxy.requests().back().header("Host"), "img.lumo.example");
}

TEST(HttpWinHttp, TunnelsSecureRequestsThroughTheProxy) {
  // One server plays the proxy. It accepts CONNECT and then answers the tunnelled request itself,
  // which is why its own certificate is the one trusted.
  LoopbackServer proxy([](const RecordedRequest& request) {
    return request.method == "CONNECT" ? Response::text("HTTP/1.1 200 Connection established", "")
                                       : ok("tunnelled");
  });
  trust_only_certificates(proxy.certificate_pem());
  WinHttpTestCall call;
  call.options.proxy = proxy.host_port();
  call.options.proxy_user = "pu"s;  // one half only: no proxy credentials
  // No server listens on this port, so the answer can only come through the proxy's tunnel.
  const int origin_port = unused_loopback_port();
  EXPECT_EQ(call.run("https://127.0.0.1:" + std::to_string(origin_port) + "/s?t=1"), "tunnelled");
  trust_only_certificates("");
  const auto requests = proxy.requests();
  ASSERT_EQ(requests.size(), 2u);
  // CONNECT names only host and port. The tunnelled GET then carries only the path and query.
  EXPECT_EQ(requests[0].request_line, "CONNECT 127.0.0.1:" + std::to_string(origin_port) + " HTTP/1.1");
  EXPECT_FALSE(requests[0].header("Proxy-Authorization"));
  EXPECT_EQ(requests[1].request_line, "GET /s?t=1 HTTP/1.1");
  EXPECT_TRUE(requests[1].through_tunnel);
}

// The proxy named for an http URL is a proxy for http only: an https hop of
// its redirect chain goes direct, never through a CONNECT tunnel.
TEST(HttpWinHttp, ProxyForHttpOnlyWhenTheUrlIsHttp) {
  LoopbackServer secure(always(ok("secure direct")), Transport::tls);
  // The plain request is answered with a redirect to the TLS server. Had the client tunnelled that
  // hop, the body would read "secure through the proxy".
  LoopbackServer proxy([&](const RecordedRequest& request) {
    if (request.method == "CONNECT") return Response::text("HTTP/1.1 200 Connection established", "");
    if (request.through_tunnel) return ok("secure through the proxy");
    return Response::redirect("HTTP/1.1 302 Found", secure.url("/up"));
  });
  // Both certificates are trusted, so trust cannot make a tunnel fail, and only the route the
  // client picks decides the body.
  trust_only_certificates(secure.certificate_pem() + proxy.certificate_pem());
  WinHttpTestCall call;
  call.options.proxy = proxy.host_port();
  const std::string plain_url = "http://127.0.0.1:" + std::to_string(unused_loopback_port()) + "/p";
  EXPECT_EQ(call.run(plain_url), "secure direct");
  trust_only_certificates("");
  // Each server saw exactly one request: the plain one through the proxy in full-URL form, and the
  // secure one directly with its path only.
  EXPECT_EQ(only_request(proxy).request_line, "GET " + plain_url + " HTTP/1.1");
  EXPECT_EQ(only_request(secure).request_line, "GET /up HTTP/1.1");
}

TEST(HttpWinHttp, ChecksCertificates) {
  LoopbackServer server(always(ok("secure")), Transport::tls);
  WinHttpTestCall untrusted;
  // With no certificate trusted, the call fails before any request and reports 711.
  EXPECT_EQ(untrusted.run(server.url("/")), "");
  EXPECT_EQ(utf8(untrusted.status_text), "711 发送请求失败!");

  trust_only_certificates(server.certificate_pem());
  WinHttpTestCall trusted;
  EXPECT_EQ(trusted.run(server.url("/")), "secure");
  // Trust is reset before the status check, because the result is already held in the call object
  // and later tests must start with no trust.
  trust_only_certificates("");
  EXPECT_EQ(trusted.status_text, "200 OK");
}

TEST(HttpWinHttp, FollowsRedirectsUnlessTold) {
  LoopbackServer server([](const RecordedRequest& request) {
    // A Location with no leading slash is resolved against /from, giving /to?x=1.
    if (request.target == "/from") return Response::redirect("HTTP/1.1 302 Found", "to?x=1");
    return ok("landed " + request.method);
  });
  WinHttpTestCall follow;
  follow.options.method = request_method_post;
  follow.options.body_text = GbkText("k=v");
  EXPECT_EQ(follow.run(server.url("/from")), "landed GET");  // POST becomes GET on 302
  EXPECT_EQ(follow.status_text, "200 OK");
  EXPECT_EQ(server.requests().back().request_line, "GET /to?x=1 HTTP/1.1");
  EXPECT_EQ(follow.location, "before");  // the final answer names no Location

  WinHttpTestCall stay;
  // With no_redirect the 302 is the answer itself: an empty body, its own status, and its Location
  // exactly as sent.
  stay.options.no_redirect = true;
  EXPECT_EQ(stay.run(server.url("/from")), "");
  EXPECT_EQ(stay.status_text, "302 Found");
  EXPECT_EQ(stay.location, "to?x=1");
  // The followed redirect took two requests and the unfollowed one took one.
  EXPECT_EQ(server.request_count(), 3u);

  WinHttpTestCall head;  // each answer to HEAD ends with its head, the redirect's too
  head.options.method = request_method_head;
  head.options.body_text = GbkText("h");
  EXPECT_EQ(head.run(server.url("/from")), "");
  EXPECT_EQ(head.status_text, "200 OK");
  EXPECT_EQ(server.requests().back().request_line, "HEAD /to?x=1 HTTP/1.1");
  // Unlike POST on a 302, HEAD stays HEAD and sends its body again on the next hop.
  EXPECT_EQ(server.requests().back().body, "h");
}

TEST(HttpWinHttp, NeverFollowsFromHttpsDownToHttp) {
  LoopbackServer plain(always(ok("plain")));
  LoopbackServer secure(always(Response::redirect("HTTP/1.1 301 Moved Permanently", plain.url("/down"))),
                        Transport::tls);
  trust_only_certificates(secure.certificate_pem());
  WinHttpTestCall call;
  // The https answer points to an http URL. The client stops there and gives back the 301 with its
  // Location instead of following it.
  call.run(secure.url("/"));
  trust_only_certificates("");
  EXPECT_EQ(call.status_text, "301 Moved Permanently");
  EXPECT_EQ(call.location, plain.url("/down"));
  EXPECT_EQ(plain.request_count(), 0u);
}

TEST(HttpWinHttp, GivesUpAfterTheRedirectLimit) {
  LoopbackServer server(always(Response::redirect("HTTP/1.1 302 Found", "/again")));
  WinHttpTestCall call;
  EXPECT_EQ(call.run(server.url("/")), "");
  EXPECT_EQ(utf8(call.status_text), "712 服务器未响应!");
  // One first request plus max_redirects followed hops. The last answer is still a redirect, so
  // the call reports 712 and an empty body.
  EXPECT_EQ(server.request_count(), std::size_t{max_redirects} + 1);
}

TEST(HttpWinHttp, DropsCredentialsWhenARedirectLeavesTheOrigin) {
  LoopbackServer other(always(ok("other")));
  LoopbackServer server(always(Response::redirect("HTTP/1.1 302 Found", other.url("/x"))));
  WinHttpTestCall call;
  call.options.server_user = "u"s;
  call.options.server_password = "p"s;
  EXPECT_EQ(call.run(server.url("/")), "other");
  // Only the first request, to the origin the credentials were given for, carries them.
  EXPECT_EQ(server.requests().at(0).header("Authorization"), "Basic dTpw");
  EXPECT_FALSE(only_request(other).header("Authorization"));
}

TEST(HttpWinHttp, TimeOutIsTheGivenSecondsOrThirty) {
  const struct {
    OptionalArg<int> seconds;
    long milliseconds;
  } cases[] = {{{}, 30000}, {0, 30000}, {-5, 30000}, {5, 5000}, {1, 1000}};
  for (const auto& c : cases) EXPECT_EQ(winhttp_timeout_ms(c.seconds), c.milliseconds) << c.seconds.value;
}

// The time-out bounds each wait for data, not the whole answer.
TEST(HttpWinHttp, TimeOutBoundsEachWaitNotTheWholeAnswer) {
  Response slow = ok("abcde");
  slow.drip_bytes = 1;
  slow.drip_interval = std::chrono::milliseconds(300);
  Response stalled = ok("0123456789");
  stalled.drip_bytes = 5;
  stalled.drip_interval = std::chrono::milliseconds(2500);
  // One server serves both paths: /slow sends a byte every 300 ms, and any other path sends 5
  // bytes every 2.5 s, longer than the 1 s time-out.
  LoopbackServer server(
      [&](const RecordedRequest& request) { return request.target == "/slow" ? slow : stalled; });

  WinHttpTestCall patient;
  patient.options.timeout_seconds = 1;
  EXPECT_EQ(patient.run(server.url("/slow")), "abcde");  // 1.5 s in all, never 1 s without a byte
  EXPECT_EQ(patient.status_text, "200 OK");

  WinHttpTestCall stuck;
  stuck.options.timeout_seconds = 1;
  // The head came, the first piece of the body would come only after 2.5 s: the
  // read breaks off and the answer is processed with what came.
  EXPECT_EQ(stuck.run(server.url("/stalled")), "");
  EXPECT_EQ(stuck.status_text, "200 OK");
  // Even a read that breaks off still replaces body_bytes, unlike the failures in the next test,
  // which leave it as it was.
  EXPECT_TRUE(stuck.body_bytes.empty());
}

// Passes of process_events by where the call fails; the outputs other than
// status_text keep the caller's values on every failure.
TEST(HttpWinHttp, ReportsEachFailureWithItsTextAndPasses) {
  Response silent;
  silent.never_answer = true;
  LoopbackServer never(always(silent));
  Response hang_up;
  hang_up.raw = "";
  // An empty raw answer with keep-alive off makes the server close without sending anything.
  hang_up.keep_alive = false;
  LoopbackServer closing(always(hang_up));
  LoopbackServer fine(always(ok()));
  // No server listens on this port, so the connection itself fails.
  const std::string unreachable = "http://127.0.0.1:" + std::to_string(unused_loopback_port()) + "/";

  const struct {
    std::string name;
    std::string url;
    GbkText extra_headers;
    std::string status;
    int passes;
  } cases[] = {
      {"empty url", "", "", "701 解析URL地址失败!", 1},
      {"other scheme", "ftp://127.0.0.1/x", "", "701 解析URL地址失败!", 1},
      {"bad port", "http://127.0.0.1:99999/", "", "701 解析URL地址失败!", 1},
      {"no host", "http:///x", "", "701 解析URL地址失败!", 1},
      {"bad host",
       "http://a\x01"
       "b/",
       "", "703 创建WinHttp连接失败!", 3},
      {"header without colon", fine.url("/"), "NoColonHere", "710 设置协议头失败!", 6},
      {"unreachable port", unreachable, "", "711 发送请求失败!", 7},
      {"closed without answer", closing.url("/"), "", "712 服务器未响应!", 8},
      {"never answers", never.url("/"), "", "712 服务器未响应!", 8},
  };
  // passes shows how far each call got: 1 for a URL that does not parse, 3 for a bad host, 6 for a
  // header line without a colon, 7 for a failed send, 8 for a missing answer.
  for (const auto& c : cases) {
    WinHttpTestCall call;
    call.options.timeout_seconds = 1;
    // A header line without a colon fails before anything is sent, so the fine server records no
    // request, as checked after the loop.
    call.options.extra_headers = c.extra_headers;
    EXPECT_EQ(call.run(c.url), "") << c.name;
    EXPECT_EQ(utf8(call.status_text), c.status) << c.name;
    EXPECT_EQ(call.passes, c.passes) << c.name;
    EXPECT_EQ(call.raw_headers, "before") << c.name;
    EXPECT_EQ(call.received_cookies, "before") << c.name;
    EXPECT_EQ(call.location, "before") << c.name;
    EXPECT_EQ(call.body_bytes, ByteSet{0xEE}) << c.name;
  }
  EXPECT_EQ(fine.request_count(), 0u);
}

TEST(HttpWinHttp, WorksWithoutAnyOutputOrEventCallback) {
  LoopbackServer server(always(ok("plain call")));
  // Called with only a URL, so no output or callback is set, and the body must still come back.
  EXPECT_EQ(http_request_winhttp(server.url("/")), "plain call");
}

}  // namespace
