// The three HTTP clients against servers that misbehave: a huge head, a body
// that never ends or stalls, one byte a second, a redirect loop, certificates
// that must be refused, connections reset. Each client must come back, with
// what it gives for a failure (a numbered status text and the empty text, the
// empty byte set) or with the bytes it did receive, and never hold more than
// max_response_body_bytes of a body.
#include <gtest/gtest.h>

#include <string>

#include "client_answers.h"
#include "support/loopback_server.h"

namespace {

const std::string send_failed_text = "711 发送请求失败!";
const std::string no_response_text = "712 服务器未响应!";

std::string text_of(const ByteSet& bytes) { return std::string(as_chars(bytes)); }

Response ok(std::string body) { return Response::text("HTTP/1.1 200 OK", std::move(body)); }

TEST(HostilePeer, MegabyteHeadIsRefusedLikeNoAnswer) {
  Response huge = ok("body after the head");
  for (int line = 0; line < 1024; ++line) {
    huge.headers.push_back({"X-Filler-" + std::to_string(line), std::string(1000, 'h')});
  }
  LoopbackServer server(always(huge));
  const ClientAnswers answers(server.url("/"));

  EXPECT_EQ(answers.winhttp_text, "");
  EXPECT_EQ(utf8(answers.winhttp.status_text), no_response_text);
  EXPECT_EQ(answers.winhttp.raw_headers, "before");
  EXPECT_TRUE(answers.wininet.empty());
  EXPECT_TRUE(answers.read_file.empty());
}

// A server that sends its body as fast as it can and never ends it: each client
// stops at the body bound, the WinHTTP one processing what it read as a read that
// broke off. (A few hundred megabytes for each client for a moment.) The
// whole-request limit is set out of reach and the WinHTTP client keeps its
// default time-out, so that the bound decides, not how fast a machine reads
// the three bodies side by side: a minute of the two the limit allows, under
// the sanitizers here.
TEST(HostilePeer, EndlessBodyStopsAtTheBound) {
  const ShortenedTimeLimits limits(std::chrono::hours(1), {});
  Response endless = ok(std::string(std::size_t{1} << 20, 'x'));
  endless.framing = BodyFraming::close_delimited;
  endless.endless_body = true;
  LoopbackServer server(always(endless));
  // The piece that would pass the bound is refused whole.
  const auto near_the_bound = [](std::size_t size) {
    return size <= max_response_body_bytes && size > max_response_body_bytes - (std::size_t{1} << 20);
  };
  const ClientAnswers answers(server.url("/"), 0);
  EXPECT_PRED1(near_the_bound, answers.winhttp_text.size());
  EXPECT_EQ(answers.winhttp.status_text, "200 OK");
  EXPECT_PRED1(near_the_bound, answers.winhttp.body_bytes.size());
  EXPECT_PRED1(near_the_bound, answers.wininet.size());
  EXPECT_TRUE(answers.read_file.empty());
}

// The head promises 100 bytes, 5 come, then nothing: the WinHTTP client gives
// up after its time-out with what came. (The other two clients wait their fixed
// minute for such a body; their waits are tested, shortened, below.)
TEST(HostilePeer, BodyThatStopsShortEndsAtTheTimeOut) {
  Response short_body;
  short_body.raw = "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nhello";
  LoopbackServer server(always(short_body));
  WinHttpTestCall call;
  call.options.timeout_seconds = 1;
  EXPECT_EQ(call.run(server.url("/")), "hello");
  EXPECT_EQ(call.status_text, "200 OK");
  EXPECT_EQ(text_of(call.body_bytes), "hello");
}

// One byte a second is slow but alive: every client keeps reading to the end,
// the WinHTTP one with its default time-out.
TEST(HostilePeer, OneByteASecondIsReadToTheEnd) {
  Response drip = ok("abc");
  drip.drip_bytes = 1;
  drip.drip_interval = std::chrono::seconds(1);
  LoopbackServer server(always(drip));
  const ClientAnswers answers(server.url("/"), 0);
  EXPECT_EQ(answers.winhttp_text, "abc");
  EXPECT_EQ(answers.winhttp.status_text, "200 OK");
  EXPECT_EQ(text_of(answers.wininet), "abc");
  EXPECT_EQ(text_of(answers.read_file), "abc");
}

// Each wait counts, not the average speed: a body that comes in pieces with
// pauses shorter than the wait limit is read whole however long it takes, and
// one pause longer than the limit ends the read (the WinHTTP client with its
// 1 s time-out, the other two with their waits shortened to 1 s).
TEST(HostilePeer, EachWaitIsCountedNotTheSpeed) {
  const ShortenedTimeLimits limits({}, std::chrono::seconds(1));
  const struct {
    const char* name;
    std::size_t piece;
    std::chrono::milliseconds pause;
    std::string kept;  // by the WinHTTP and WinINet clients; the picture download keeps all or nothing
  } cases[] = {
      {"short pauses, slow on average", 1, std::chrono::milliseconds(400), "abcdef"},
      // libcurl looks at an idle transfer about once a second: the pause is well past the limit.
      {"one pause longer than the limit", 3, std::chrono::milliseconds(3000), ""},
  };
  for (const auto& c : cases) {
    Response drip = ok("abcdef");
    drip.drip_bytes = c.piece;
    drip.drip_interval = c.pause;
    LoopbackServer server(always(drip));
    const ClientAnswers answers(server.url("/"));
    EXPECT_EQ(answers.winhttp_text, c.kept) << c.name;
    EXPECT_EQ(answers.winhttp.status_text, "200 OK") << c.name;
    EXPECT_EQ(text_of(answers.wininet), c.kept) << c.name;
    EXPECT_EQ(text_of(answers.read_file), c.kept) << c.name;
  }
}

// A peer that never pauses long and never ends: every client gives up when the
// whole-request limit (here shortened to 1.5 s) runs out, with what it gives
// for a body broken off.
TEST(HostilePeer, NoRequestOutlastsTheWholeRequestLimit) {
  const ShortenedTimeLimits limits(std::chrono::milliseconds(1500), {});
  Response endless = ok("x");
  endless.framing = BodyFraming::close_delimited;
  endless.endless_body = true;
  endless.drip_bytes = 1;
  endless.drip_interval = std::chrono::milliseconds(100);
  LoopbackServer server(always(endless));
  const auto some_bytes = [](std::size_t size) { return size > 0 && size < 100; };
  const ClientAnswers answers(server.url("/"), 10);
  EXPECT_PRED1(some_bytes, answers.winhttp_text.size());
  EXPECT_EQ(answers.winhttp.status_text, "200 OK");
  EXPECT_PRED1(some_bytes, answers.wininet.size());
  EXPECT_TRUE(answers.read_file.empty());
}

TEST(HostilePeer, RedirectLoopEndsAfterTenHops) {
  LoopbackServer server(always(Response::redirect("HTTP/1.1 302 Found", "/loop")));
  const std::string url = server.url("/loop");

  WinHttpTestCall winhttp;
  EXPECT_EQ(winhttp.run(url), "");
  EXPECT_EQ(utf8(winhttp.status_text), no_response_text);
  EXPECT_EQ(server.request_count(), 11u);

  EXPECT_TRUE(http_request_wininet(url).empty());
  EXPECT_EQ(server.request_count(), 22u);

  EXPECT_TRUE(http_read_file(url).empty());
  EXPECT_EQ(server.request_count(), 33u);
}

// A certificate nobody vouches for, and one that has expired although its
// authority is trusted: no client sends its request.
TEST(HostilePeer, UntrustedOrExpiredCertificatesAreRefused) {
  LoopbackServer self_signed(always(ok("secret")), Transport::tls);
  LoopbackServer expired(always(ok("secret")), Transport::tls, CertificateValidity::expired);
  const auto refused_by_all = [](const LoopbackServer& server) {
    const ClientAnswers answers(server.url("/"));
    EXPECT_EQ(answers.winhttp_text, "");
    EXPECT_EQ(utf8(answers.winhttp.status_text), send_failed_text);
    EXPECT_TRUE(answers.wininet.empty());
    EXPECT_TRUE(answers.read_file.empty());
    EXPECT_EQ(server.request_count(), 0u);
  };
  trust_only_certificates("");
  refused_by_all(self_signed);
  const TrustedCertificate trusted(expired.certificate_pem());
  refused_by_all(expired);
}

// Resets before the answer, after its head and in the middle of its body. Each
// client treats it as its failure there; the WinINet one, which checks no read,
// and the WinHTTP one, which processes a broken-off body, keep what came.
TEST(HostilePeer, ResetConnections) {
  Response before_answer;
  before_answer.raw = "";
  Response after_head = ok("0123456789");
  after_head.close_after_body_bytes = 0;
  Response mid_body = after_head;
  mid_body.close_after_body_bytes = 4;
  struct Case {
    const char* name;
    Response response;
    std::string winhttp_status;
    std::string kept;  // what the WinHTTP and WinINet clients give
  };
  const Case cases[] = {
      {"before the answer", before_answer, no_response_text, ""},
      {"after the head", after_head, "200 OK", ""},
      {"mid-body", mid_body, "200 OK", "0123"},
  };
  for (Case c : cases) {
    c.response.keep_alive = false;
    c.response.reset = true;
    LoopbackServer server(always(c.response));
    const ClientAnswers answers(server.url("/"));
    EXPECT_EQ(answers.winhttp_text, c.kept) << c.name;
    EXPECT_EQ(utf8(answers.winhttp.status_text), c.winhttp_status) << c.name;
    EXPECT_EQ(text_of(answers.wininet), c.kept) << c.name;
    EXPECT_TRUE(answers.read_file.empty()) << c.name;
  }
}

}  // namespace
