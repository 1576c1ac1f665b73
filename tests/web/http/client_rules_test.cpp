// Rules that all three HTTP clients keep alike: where a redirect may lead, which
// links they refuse, and that the environment's proxy settings do not reach them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "client_answers.h"
#include "support/loopback_server.h"
#include "web/http/redirect_rule.h"

namespace {

const std::string url_failure_text = "701 解析URL地址失败!";

std::string text_of(const ByteSet& bytes) { return std::string(as_chars(bytes)); }

Response ok(std::string body) { return Response::text("HTTP/1.1 200 OK", std::move(body)); }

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

}  // namespace
