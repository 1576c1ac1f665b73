// The web content query against a loopback service put in the built-in host's
// place through the environment.
#include "web/query/web_content_query.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/runtime/code_page.h"
#include "support/loopback_server.h"

namespace {

// Converts UTF-8 literals to GBK, so that expected values compare byte for byte with what the
// query sends and returns.
GbkText gbk(std::string_view utf8) { return utf8_to_gbk(utf8); }

const GbkText page_type = gbk("单板-PC澜舟充值中心");

class WebContentQuery : public ::testing::Test {
 protected:
  // Each call replaces the previous server and overwrites PAGE_MOCKUP_SERVICE with the new
  // host:port. The new server answers every request with a 200 status and the given body.
  void serve(std::string answer) {
    server_ = std::make_unique<LoopbackServer>(always(Response::text("HTTP/1.1 200 OK", std::move(answer))));
    setenv("PAGE_MOCKUP_SERVICE", server_->host_port().c_str(), 1);
  }
  // Clearing the variable keeps one test's server address from reaching the next test.
  void TearDown() override { unsetenv("PAGE_MOCKUP_SERVICE"); }

  // Kept so that tests can inspect the requests it recorded after the query returns.
  std::unique_ptr<LoopbackServer> server_;
};

TEST_F(WebContentQuery, BuiltInHostUnlessTheEnvironmentNamesOne) {
  unsetenv("PAGE_MOCKUP_SERVICE");
  EXPECT_EQ(web_service_host(), "api.lanzhou-recharge.invalid");
  // An empty value counts as unset, so the built-in host still applies.
  setenv("PAGE_MOCKUP_SERVICE", "", 1);
  EXPECT_EQ(web_service_host(), "api.lanzhou-recharge.invalid");
  setenv("PAGE_MOCKUP_SERVICE", "127.0.0.1:8080", 1);
  EXPECT_EQ(web_service_host(), "127.0.0.1:8080");
}

TEST_F(WebContentQuery, UrlCarriesTheValuesUnencoded) {
  unsetenv("PAGE_MOCKUP_SERVICE");
  EXPECT_EQ(web_service_url(page_type, gbk("服务开通")),
            "http://api.lanzhou-recharge.invalid/web_api/query.php?type=" + page_type +
                "&title=" + gbk("服务开通") + "&page=1&num=100");
  // The values are spliced in verbatim, so "a&b=c" adds its own parameter to the query. Paging is
  // always page 1 with num 100.
  EXPECT_EQ(web_service_url("a&b=c", "x #y"),
            "http://api.lanzhou-recharge.invalid/web_api/query.php?type=a&b=c&title=x #y&page=1&num=100");
}

TEST_F(WebContentQuery, SendsAPlainGetWithTheRawGbkQuery) {
  serve(R"({"content":"x"})");
  EXPECT_EQ(query_web_content(page_type, gbk("游戏充值")), "x");
  ASSERT_EQ(server_->request_count(), 1u);
  const RecordedRequest request = server_->requests().front();
  EXPECT_EQ(request.request_line, "GET /web_api/query.php?type=" + page_type + "&title=" + gbk("游戏充值") +
                                      "&page=1&num=100 HTTP/1.1");
  EXPECT_EQ(request.header("Host"), server_->host_port());
  EXPECT_EQ(request.body, "");
}

TEST_F(WebContentQuery, ContentCutOutOfTheDecodedAnswer) {
  const struct {
    const char* answer;  // UTF-8 here, GBK on the wire
    const char* content;
  } cases[] = {
      {R"({"code":0,"data":[{"title":"x","content":"\/pic\/a.png","page":1}]})", "/pic/a.png"},
      {R"({"content":"http:\/\/img.lumo.example\/\u4e2d.png"})", "http://img.lumo.example/中.png"},
      {R"({"subcontent":"first","content":"second"})",
       "first"},                         // the first occurrence wins, whatever the key
      {R"({"content": "spaced"})", ""},  // a blank after the colon defeats the marker
      {R"({"content": "spaced","content":"later"})", "later"},
      {R"({"content":"a\"b"})", "a"},  // an escaped quote is a quote once decoded
      {R"({"content":"it's%2Fok"})", "it's/ok"},
      {R"({"content":"no closing quote)", ""},
      {R"({"other":"x"})", ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    // The answer is served as GBK, since the query reads GBK off the wire.
    serve(gbk(c.answer));
    EXPECT_EQ(query_web_content(page_type, gbk("服务开通")), gbk(c.content));
  }
}

TEST_F(WebContentQuery, WithoutTitleTheWholeDecodedAnswer) {
  const std::string answer = "{\"content\":\"\\/a\"}\r\nline two";
  const std::string decoded = "{\"content\":\"/a\"}\r\nline two";
  serve(answer);
  EXPECT_EQ(query_web_content(page_type), decoded);
  // An empty title gives the same URL as the one-argument call, with "title=" left empty.
  EXPECT_EQ(query_web_content(page_type, GbkText()), decoded);
  EXPECT_EQ(server_->requests().back().target,
            "/web_api/query.php?type=" + page_type + "&title=&page=1&num=100");
}

TEST_F(WebContentQuery, FailedRequestGivesTheEmptyText) {
  // Nothing listens on that port, so the request fails and the query must fall back to the empty
  // text.
  setenv("PAGE_MOCKUP_SERVICE", ("127.0.0.1:" + std::to_string(unused_loopback_port())).c_str(), 1);
  int passes = 0;
  // The third argument is a callback that the client calls while it waits. `passes` counts those
  // calls.
  EXPECT_EQ(query_web_content(page_type, gbk("我的账户"), [&passes] { ++passes; }), "");
  EXPECT_GT(passes, 0);  // the client ran the window events while it worked
}

}  // namespace
