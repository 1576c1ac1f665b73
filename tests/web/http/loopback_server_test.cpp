// The loopback server itself, driven by plain libcurl, so that the HTTP client
// tests can rely on what it sends and records.
#include "support/loopback_server.h"

#include <gtest/gtest.h>

#include "web/http/curl_handle.h"

namespace {

// One libcurl transfer's result code, its header text as received and its body bytes.
struct Fetched {
  CURLcode code = CURLE_OK;
  std::string headers;
  ByteSet body;
};

// Header callback: returning the full size * count tells libcurl every byte was taken; any other
// count would end the transfer with an error.
std::size_t append_text(char* data, std::size_t size, std::size_t count, void* text) {
  static_cast<std::string*>(text)->append(data, size * count);
  return size * count;
}

// One transfer with a 5-second cap, so a server fault fails the test instead of hanging it. The
// proxy and POST body are set only when given, and POSTFIELDS turns the request into a POST.
Fetched fetch(const std::string& url, const std::string& proxy = {}, const std::string& post = {}) {
  Fetched fetched;
  CurlEasy curl;
  curl.set(CURLOPT_URL, url.c_str());
  curl.set(CURLOPT_WRITEFUNCTION, append_to_byte_set);
  curl.set(CURLOPT_WRITEDATA, &fetched.body);
  curl.set(CURLOPT_HEADERFUNCTION, append_text);
  curl.set(CURLOPT_HEADERDATA, &fetched.headers);
  curl.set(CURLOPT_TIMEOUT_MS, 5000L);
  if (!proxy.empty()) curl.set(CURLOPT_PROXY, proxy.c_str());
  if (!post.empty()) curl.set(CURLOPT_POSTFIELDS, post.c_str());
  use_checked_tls(curl);
  fetched.code = curl.perform();
  return fetched;
}

std::string text_of(const ByteSet& bytes) { return std::string(as_chars(bytes)); }

class LoopbackServerTest : public ::testing::Test {
 protected:
  // TearDown runs even when an assertion ended the test early, so the trust reset always happens.
  void TearDown() override { trust_only_certificates(""); }
};

TEST_F(LoopbackServerTest, RecordsRequestAndAnswersWithBytesIncludingZeros) {
  // The length constructor keeps the embedded zero, which would end a C string.
  const std::string body("a\0b", 3);
  LoopbackServer server(always(Response::text("HTTP/1.1 201 Made", body, {{"X-One", "1"}})));
  const auto fetched = fetch(server.url("/p/q?x=1"), {}, "k=v");
  ASSERT_EQ(fetched.code, CURLE_OK);
  EXPECT_EQ(text_of(fetched.body), body);
  // rfind from position 0 is a starts-with check. The server adds Content-Length after the
  // caller's lines.
  EXPECT_EQ(fetched.headers.rfind("HTTP/1.1 201 Made\r\nX-One: 1\r\nContent-Length: 3\r\n\r\n", 0), 0u);
  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].request_line, "POST /p/q?x=1 HTTP/1.1");
  EXPECT_EQ(requests[0].target, "/p/q?x=1");
  EXPECT_EQ(requests[0].body, "k=v");
  EXPECT_EQ(requests[0].header("host"), server.host_port());
  // raw is the request line, the header block, a blank line and the body, in that order.
  EXPECT_EQ(requests[0].raw, requests[0].request_line + "\r\n" + requests[0].header_block + "\r\nk=v");
}

TEST_F(LoopbackServerTest, SendsChunkedAndDrippedBodies) {
  Response response = Response::text("HTTP/1.1 200 OK", std::string(1000, 'z'));
  // 1000 bytes in 300-byte chunks, released 400 bytes at a time every 5 ms. The client must still
  // reassemble all 1000 bytes.
  response.framing = BodyFraming::chunked;
  response.chunk_size = 300;
  response.drip_bytes = 400;
  response.drip_interval = std::chrono::milliseconds(5);
  LoopbackServer server(always(response));
  const auto fetched = fetch(server.url());
  ASSERT_EQ(fetched.code, CURLE_OK);
  EXPECT_EQ(fetched.body.size(), 1000u);
  EXPECT_NE(fetched.headers.find("Transfer-Encoding: chunked"), std::string::npos);
}

TEST_F(LoopbackServerTest, ClosesMidBody) {
  Response response = Response::text("HTTP/1.1 200 OK", std::string(100, 'z'));
  response.close_after_body_bytes = 10;
  LoopbackServer server(always(response));
  const auto fetched = fetch(server.url());
  // The promised length of 100 is not met, so libcurl reports a partial file and keeps the 10
  // bytes that arrived.
  EXPECT_EQ(fetched.code, CURLE_PARTIAL_FILE);
  EXPECT_EQ(fetched.body.size(), 10u);
}

TEST_F(LoopbackServerTest, ResetsInsteadOfClosingWhenAsked) {
  Response response = Response::text("HTTP/1.1 200 OK", std::string(100, 'z'));
  response.close_after_body_bytes = 10;
  response.reset = true;
  LoopbackServer server(always(response));
  const auto fetched = fetch(server.url());
  // A reset instead of a close makes libcurl report a receive error rather than a partial file.
  EXPECT_EQ(fetched.code, CURLE_RECV_ERROR);
  EXPECT_EQ(fetched.body.size(), 10u);  // read before the reset came
}

TEST_F(LoopbackServerTest, RepeatsAnEndlessBodyUntilTheClientHangsUp) {
  Response response = Response::text("HTTP/1.1 200 OK", "0123456789");
  response.framing = BodyFraming::close_delimited;
  response.endless_body = true;
  LoopbackServer server(always(response));
  CurlEasy curl;
  std::string body;
  // The leading + turns the captureless lambda into a plain function pointer, the type a C
  // callback needs. Returning 0 makes libcurl stop with CURLE_WRITE_ERROR.
  const auto hang_up_after_64_kb = +[](char* data, std::size_t size, std::size_t count, void* text) {
    auto& kept = *static_cast<std::string*>(text);
    if (kept.size() >= 64 * 1024) return std::size_t{0};
    kept.append(data, size * count);
    return size * count;
  };
  curl.set(CURLOPT_URL, server.url().c_str());
  curl.set(CURLOPT_WRITEFUNCTION, hang_up_after_64_kb);
  curl.set(CURLOPT_WRITEDATA, &body);
  EXPECT_EQ(curl.perform(), CURLE_WRITE_ERROR);
  ASSERT_GE(body.size(), 64u * 1024);
  // The ten-byte body is repeated back to back.
  EXPECT_EQ(body.substr(0, 20), "01234567890123456789");
}

TEST_F(LoopbackServerTest, ServesAnExpiredCertificateWhenAsked) {
  LoopbackServer server(always(Response::text("HTTP/1.1 200 OK", "secret")), Transport::tls,
                        CertificateValidity::expired);
  trust_only_certificates(server.certificate_pem());
  EXPECT_EQ(fetch(server.url()).code, CURLE_PEER_FAILED_VERIFICATION);
  // The handshake fails before any request is read, so none is recorded.
  EXPECT_EQ(server.request_count(), 0u);
}

TEST_F(LoopbackServerTest, ServesTlsWithItsOwnCertificate) {
  LoopbackServer server(always(Response::text("HTTP/1.1 200 OK", "secret")), Transport::tls);
  EXPECT_EQ(fetch(server.url()).code, CURLE_PEER_FAILED_VERIFICATION);  // not trusted yet
  trust_only_certificates(server.certificate_pem());
  const auto fetched = fetch(server.url("/s"));
  ASSERT_EQ(fetched.code, CURLE_OK);
  EXPECT_EQ(text_of(fetched.body), "secret");
  EXPECT_EQ(server.requests().back().request_line, "GET /s HTTP/1.1");
}

TEST_F(LoopbackServerTest, RecordsProxyRequestsAndServesBehindConnect) {
  LoopbackServer origin(always(Response::text("HTTP/1.1 200 OK", "origin")));
  LoopbackServer proxy([](const RecordedRequest& request) {
    if (request.method == "CONNECT") return Response::text("HTTP/1.1 200 Connection established", "");
    return Response::text("HTTP/1.1 200 OK", request.through_tunnel ? "tunnel" : "proxied");
  });
  const auto plain = fetch(origin.url("/x"), proxy.host_port());
  EXPECT_EQ(text_of(plain.body), "proxied");
  // A proxied http request carries the absolute URL, and the origin itself is never contacted.
  EXPECT_EQ(proxy.requests().at(0).request_line, "GET " + origin.url("/x") + " HTTP/1.1");
  EXPECT_EQ(origin.request_count(), 0u);

  trust_only_certificates(proxy.certificate_pem());
  // For https the proxy gets CONNECT and then answers inside the tunnel with its own certificate,
  // which is why the proxy's certificate is the one trusted.
  const auto secure = fetch("https://127.0.0.1:" + std::to_string(origin.port()) + "/y", proxy.host_port());
  ASSERT_EQ(secure.code, CURLE_OK);
  EXPECT_EQ(text_of(secure.body), "tunnel");
  const auto requests = proxy.requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[1].request_line, "CONNECT " + origin.host_port() + " HTTP/1.1");
  EXPECT_EQ(requests[2].request_line, "GET /y HTTP/1.1");
  EXPECT_TRUE(requests[2].through_tunnel);
}

TEST_F(LoopbackServerTest, StopsWhileARequestIsNeverAnswered) {
  Response silent;
  silent.never_answer = true;
  auto server = std::make_unique<LoopbackServer>(always(silent));
  CurlEasy curl;
  curl.set(CURLOPT_URL, server->url().c_str());
  curl.set(CURLOPT_TIMEOUT_MS, 300L);
  EXPECT_EQ(curl.perform(), CURLE_OPERATION_TIMEDOUT);
  EXPECT_TRUE(server->wait_for_requests(1));
  // Destroying the server must return even while a connection is still open and unanswered.
  server.reset();  // must not hang
}

TEST_F(LoopbackServerTest, UnusedPortRefusesConnections) {
  const auto fetched = fetch("http://127.0.0.1:" + std::to_string(unused_loopback_port()) + "/");
  EXPECT_EQ(fetched.code, CURLE_COULDNT_CONNECT);
}

}  // namespace
