// Rules that all three HTTP clients keep alike: where a redirect may lead and
// what it takes along, which links they refuse, how they escape what they
// send, and that the environment's proxy settings do not reach them.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "client_answers.h"
#include "support/loopback_server.h"
#include "web/http/redirect_rule.h"
#include "web/http/wininet_cookie_store.h"
#include "wininet_test_call.h"

namespace {

const std::string url_failure_text = "701 解析URL地址失败!";

Response ok(std::string body = "ok") { return Response::text("HTTP/1.1 200 OK", std::move(body)); }

// http://A → https://B → the end of the chain: once a hop is https, no later
// hop may be plain http; https to https goes on.
TEST(ClientRules, HttpsNeverLeadsDownToHttpAtAnyHop) {
  LoopbackServer plain_end(always(ok("plain end")));
  LoopbackServer secure_end(always(ok("secure end")), Transport::tls);
  LoopbackServer secure_hop(
      [&](const RecordedRequest& request) {
        const std::string to = request.target == "/to-plain" ? plain_end.url("/") : secure_end.url("/");
        return Response::redirect("HTTP/1.1 302 Found", to);
      },
      Transport::tls);
  LoopbackServer first_hop([&](const RecordedRequest& request) {
    return Response::redirect("HTTP/1.1 302 Found", secure_hop.url(request.target));
  });
  const TrustedCertificate trusted(secure_hop.certificate_pem() + secure_end.certificate_pem());

  const ClientAnswers down(first_hop.url("/to-plain"));
  EXPECT_EQ(plain_end.request_count(), 0u);
  EXPECT_EQ(secure_hop.request_count(), 3u);
  EXPECT_EQ(down.winhttp.status_text, "302 Found");  // the answer that was not followed, as it is
  EXPECT_TRUE(down.wininet.empty());
  EXPECT_TRUE(down.read_file.empty());

  const ClientAnswers along(first_hop.url("/to-secure"));
  EXPECT_EQ(secure_end.request_count(), 3u);
  EXPECT_EQ(along.winhttp_text, "secure end");
  EXPECT_EQ(text_of(along.wininet), "secure end");
  EXPECT_EQ(text_of(along.read_file), "secure end");
}

// A link whose authority holds "@" names user information, or hides the host
// it is really sent to; no client sends it, nor follows a redirect to one.
TEST(ClientRules, LinksWithUserInformationAreRefused) {
  LoopbackServer server([&](const RecordedRequest& request) {
    if (request.target == "/in")
      return Response::redirect("HTTP/1.1 302 Found", "http://u:p@" + server.host_port() + "/out");
    return ok("reached");
  });
  const std::string links[] = {
      "http://user:pw@" + server.host_port() + "/x",
      "http://" + server.host_port() + "@other.invalid/x",
  };
  for (const std::string& link : links) {
    const ClientAnswers answers(link);
    EXPECT_EQ(answers.winhttp_text, "") << link;
    EXPECT_EQ(utf8(answers.winhttp.status_text), url_failure_text) << link;
    EXPECT_TRUE(answers.wininet.empty()) << link;
    EXPECT_TRUE(answers.read_file.empty()) << link;
  }
  EXPECT_EQ(server.request_count(), 0u);

  const ClientAnswers redirected(server.url("/in"));
  EXPECT_EQ(redirected.winhttp.status_text, "302 Found");
  EXPECT_TRUE(redirected.wininet.empty());
  EXPECT_TRUE(redirected.read_file.empty());
  for (const RecordedRequest& request : server.requests()) EXPECT_EQ(request.target, "/in");
}

// A chain that never ends: each client follows max_redirects hops, asks no
// further and gives up without a body.
TEST(ClientRules, EachClientGivesUpAfterTheSameNumberOfRedirects) {
  LoopbackServer server([](const RecordedRequest& request) {
    Response again = Response::redirect("HTTP/1.1 302 Found",
                                        "/" + std::to_string(std::stoi(request.target.substr(1)) + 1));
    again.body = "hop";
    return again;
  });
  const ClientAnswers answers(server.url("/0"));
  EXPECT_EQ(answers.winhttp_text, "");
  EXPECT_TRUE(answers.wininet.empty());
  EXPECT_TRUE(answers.read_file.empty());
  std::vector<int> asks(max_redirects + 2, 0);
  for (const RecordedRequest& request : server.requests()) ++asks.at(std::stoi(request.target.substr(1)));
  std::vector<int> expected(max_redirects + 2, 3);  // every hop asked by each client ...
  expected.back() = 0;                              // ... and not one more
  EXPECT_EQ(asks, expected);
}

// Sets proxy variables for the life of the scope, then removes them again.
class ProxyEnvironment {
 public:
  explicit ProxyEnvironment(const std::string& proxy) {
    for (const char* name : names) setenv(name, proxy.c_str(), 1);
  }
  ~ProxyEnvironment() {
    for (const char* name : names) unsetenv(name);
  }
  ProxyEnvironment(const ProxyEnvironment&) = delete;
  ProxyEnvironment& operator=(const ProxyEnvironment&) = delete;

 private:
  static constexpr const char* names[] = {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy",
                                          "ALL_PROXY"};
};

TEST(ClientRules, TheEnvironmentsProxyIsIgnored) {
  LoopbackServer proxy(always(ok("via the environment's proxy")));
  LoopbackServer origin(always(ok("direct")));
  const ProxyEnvironment environment("http://" + proxy.host_port());
  const ClientAnswers answers(origin.url("/"));
  EXPECT_EQ(answers.winhttp_text, "direct");
  EXPECT_EQ(text_of(answers.wininet), "direct");
  EXPECT_EQ(text_of(answers.read_file), "direct");
  EXPECT_EQ(proxy.request_count(), 0u);
}

// An answer to HEAD has no body, whatever its head names: a redirect to follow
// ends its hop with its head, and the HEAD goes on (a 303 drops its body).
// With the waits shortened, a client that waited for the named body instead
// would give up on the redirect and keep its head.
TEST(ClientRules, HeadFollowsRedirectsWithoutWaitingForABody) {
  const ShortenedTimeLimits limits({}, std::chrono::seconds(3));
  for (const std::string status : {"302 Found", "303 See Other", "307 Temporary Redirect"}) {
    LoopbackServer server([&](const RecordedRequest& request) {
      if (request.target != "/h") return ok("final");
      Response moved = Response::redirect("HTTP/1.1 " + status, "/hfinal");
      moved.body = "12345";  // named by Content-Length, never sent for HEAD
      return moved;
    });
    const std::string body_after = status.starts_with("303") ? "" : "h=1";

    WinHttpTestCall winhttp;
    winhttp.options.method = request_method_head;
    winhttp.options.body_text = GbkText("h=1");
    winhttp.options.timeout_seconds = 3;
    EXPECT_EQ(winhttp.run(server.url("/h")), "") << status;
    EXPECT_EQ(winhttp.status_text, "200 OK") << status;

    WinInetTestCall wininet;
    wininet.options.method = request_method_head;
    wininet.options.body_text = GbkText("h=1");
    EXPECT_EQ(wininet.run(server.url("/h")), "") << status;
    EXPECT_TRUE(wininet.raw_headers.starts_with("HTTP/1.1 200 OK\r\n")) << status;

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 4u) << status;
    for (const std::size_t final_hop : {1, 3}) {
      EXPECT_EQ(requests[final_hop].request_line, "HEAD /hfinal HTTP/1.1") << status;
      EXPECT_EQ(requests[final_hop].body, body_after) << status;
    }
  }
}

// A hop to another origin (scheme, host or port) takes neither the caller's
// cookies nor a credential line along; within the origin they go on.
TEST(ClientRules, CallersCookiesAndCredentialsStayWithTheirOrigin) {
  clear_wininet_cookie_store();
  LoopbackServer elsewhere(always(ok("elsewhere")));
  LoopbackServer server([&](const RecordedRequest& request) {
    if (request.target == "/same") return Response::redirect("HTTP/1.1 302 Found", "/other");
    return Response::redirect("HTTP/1.1 302 Found", elsewhere.url("/x"));
  });
  const GbkText credentials = "Authorization: Basic dTpw\r\nProxy-Authorization: Basic cHU6cHA=";
  const char* origin_bound[] = {"Cookie", "Authorization", "Proxy-Authorization"};

  WinHttpTestCall winhttp;
  GbkText winhttp_cookies = "c=9";
  winhttp.options.cookies = &winhttp_cookies;
  winhttp.options.extra_headers = credentials;
  EXPECT_EQ(winhttp.run(server.url("/same")), "elsewhere");

  WinInetTestCall wininet;
  GbkText wininet_cookies = "c=9";
  wininet.options.cookies = &wininet_cookies;
  wininet.extra_headers = credentials;
  EXPECT_EQ(wininet.run(server.url("/same")), "elsewhere");

  const auto within = server.requests();
  const auto moved = elsewhere.requests();
  ASSERT_EQ(within.size(), 4u);
  ASSERT_EQ(moved.size(), 2u);
  for (const std::size_t second_hop : {1, 3}) {
    EXPECT_EQ(within[second_hop].header("Cookie"), "c=9");
    EXPECT_EQ(within[second_hop].header("Authorization"), "Basic dTpw");
    EXPECT_EQ(within[second_hop].header("Proxy-Authorization"), "Basic cHU6cHA=");
  }
  for (const RecordedRequest& request : moved) {
    for (const char* name : origin_bound) EXPECT_EQ(request.header_count(name), 0u) << name;
    EXPECT_EQ(request.header("Accept-Language"), "zh-cn");  // the other lines go on
  }
}

// Which Location a redirect follows, as the curl program takes it: the first
// line with a value; an empty one counts as none, and an answer without any is
// returned as it is.
TEST(ClientRules, TheFirstLocationWithAValueIsFollowed) {
  const struct {
    const char* name;
    std::string location_lines;
    std::string reached;
  } cases[] = {
      {"empty", "Location:\r\n", "the redirect's own"},
      {"blanks only", "Location:   \r\n", "the redirect's own"},
      {"two lines", "Location: /first\r\nLocation: /second\r\n", "landed /first"},
      {"empty first", "Location:\r\nlocation: /second\r\n", "landed /second"},
      {"empty last", "Location: /first\r\nLocation:\r\n", "landed /first"},
  };
  for (const auto& c : cases) {
    Response moved;
    moved.raw = "HTTP/1.1 302 Found\r\n" + c.location_lines + "Content-Length: 18\r\n\r\nthe redirect's own";
    LoopbackServer server([&](const RecordedRequest& request) {
      return request.target == "/" ? moved : ok("landed " + request.target);
    });
    const ClientAnswers answers(server.url("/"));
    EXPECT_EQ(answers.winhttp_text, c.reached) << c.name;
    EXPECT_EQ(text_of(answers.wininet), c.reached) << c.name;
    EXPECT_EQ(text_of(answers.read_file), c.reached) << c.name;
  }
}

// A 303 hop asks with GET and no body whatever the first verb was (HEAD stays
// HEAD); a 307 keeps the verb and its body.
TEST(ClientRules, ASeeOtherHopIsAGetWithoutBody) {
  LoopbackServer server([](const RecordedRequest& request) {
    if (request.target == "/303") return Response::redirect("HTTP/1.1 303 See Other", "/next");
    if (request.target == "/307") return Response::redirect("HTTP/1.1 307 Temporary Redirect", "/next");
    return ok();
  });
  const struct {
    int method;
    const char* first;
    const char* next_verb;
    bool winhttp_only;  // the WinINet-style client sends no body with GET, nor knows PUT
  } cases[] = {
      {request_method_get, "/303", "GET", true},    {request_method_post, "/303", "GET", false},
      {request_method_put, "/303", "GET", true},    {request_method_head, "/303", "HEAD", false},
      {request_method_post, "/307", "POST", false},
  };
  for (const auto& c : cases) {
    const bool keeps_body = std::string(c.first) == "/307";
    WinHttpTestCall winhttp;
    winhttp.options.method = c.method;
    winhttp.options.body_text = GbkText("b=1");
    winhttp.run(server.url(c.first));
    std::vector<RecordedRequest> next_hops = {server.requests().back()};
    if (!c.winhttp_only) {
      WinInetTestCall wininet;
      wininet.options.method = c.method;
      wininet.options.body_text = GbkText("b=1");
      wininet.run(server.url(c.first));
      next_hops.push_back(server.requests().back());
    }
    for (const RecordedRequest& next : next_hops) {
      EXPECT_EQ(next.request_line, std::string(c.next_verb) + " /next HTTP/1.1") << c.method << c.first;
      EXPECT_EQ(next.body, keeps_body ? "b=1" : "") << c.method << c.first;
      EXPECT_EQ(next.header_count("Content-Length"), keeps_body ? 1u : 0u) << c.method << c.first;
    }
  }
}

// The caller's header lines go out with their control bytes escaped by one
// rule in both clients, so that none can split a line or hide in one.
TEST(ClientRules, ControlBytesInHeaderLinesGoOutEscaped) {
  LoopbackServer server(always(ok()));
  const GbkText extra =
      "X-Note: a\x01"
      "b\x1F"
      "c\x7F"
      "d\te";
  const std::string sent = "a%01b%1Fc%7Fd%09e";

  WinHttpTestCall winhttp;
  winhttp.options.extra_headers = extra;
  EXPECT_EQ(winhttp.run(server.url("/")), "ok");
  EXPECT_EQ(server.requests().back().header("X-Note"), sent);

  WinInetTestCall wininet;
  wininet.extra_headers = extra;
  EXPECT_EQ(wininet.run(server.url("/")), "ok");
  EXPECT_EQ(server.requests().back().header("X-Note"), sent);
}

}  // namespace
