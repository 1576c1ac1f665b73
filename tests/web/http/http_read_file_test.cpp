/*
 * Runs http_read_file against loopback servers and checks the request it puts on the wire, how it
 * escapes and follows links, and that it gives the body on any status but no bytes at all on any
 * failure. Each test builds its own LoopbackServer, whose recorded requests show what was sent.
 * The HTTPS test changes the process-wide trusted certificates and must set them back to none, so
 * that later tests still find an unvouched certificate untrusted.
 */
#include "web/http/http_read_file.h"

#include <gtest/gtest.h>

#include "support/loopback_server.h"
#include "web/http/curl_handle.h"

namespace {

TEST(HttpReadFile, SendsTheOldBrowsersRequestAndGivesTheBody) {
  LoopbackServer server(always(Response::text("HTTP/1.1 200 OK", std::string("\x89PNG\0\1", 6))));
  // The fragment after # never reaches the server, as the request line below shows. The body holds
  // a zero byte, so it must come back whole and not cut short at that byte.
  const ByteSet body = http_read_file(server.url("/icons/vip.png?size=80#top"));
  EXPECT_EQ(body, to_byte_set(std::string_view("\x89PNG\0\1", 6)));
  ASSERT_EQ(server.request_count(), 1u);
  const RecordedRequest request = server.requests().at(0);
  EXPECT_EQ(request.request_line, "GET /icons/vip.png?size=80 HTTP/1.0");
  EXPECT_EQ(request.header("Accept"), "*/*");
  EXPECT_EQ(request.header("User-Agent"), "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.0)");
  EXPECT_EQ(request.header("Pragma"), "no-cache");
  // Accept is counted too, so a default Accept line sent next to a second one would fail here.
  EXPECT_EQ(request.header_count("Accept"), 1u);
}

// A link from a picture-link cell may hold blanks; they and control bytes go
// out escaped, as the other two clients send them.
TEST(HttpReadFile, BlanksAndControlBytesGoOutEscaped) {
  LoopbackServer server(always(Response::text("HTTP/1.1 200 OK", "icon")));
  const struct {
    std::string path;
    std::string target;
  } cases[] = {
      {"/item/my pic.png", "/item/my%20pic.png"},
      {"/a b.png?c d#e f", "/a%20b.png?c%20d"},
      {"/a\tb\r\n.png", "/a%09b%0D%0A.png"},
  };
  std::size_t sent = 0;
  for (const auto& c : cases) {
    EXPECT_EQ(http_read_file(server.url(c.path)), to_byte_set("icon")) << c.target;
    // Waiting until the count reaches 1, then 2, then 3 makes back() the request of this case and
    // not one left from the case before.
    ASSERT_TRUE(server.wait_for_requests(++sent));
    EXPECT_EQ(server.requests().back().target, c.target);
  }
}

TEST(HttpReadFile, GivesTheBodyWhateverTheStatus) {
  LoopbackServer server(always(Response::text("HTTP/1.1 404 Not Found", "<html>missing</html>")));
  EXPECT_EQ(http_read_file(server.url("/nothing.png")), to_byte_set("<html>missing</html>"));
}

TEST(HttpReadFile, FollowsRedirects) {
  LoopbackServer server([](const RecordedRequest& request) {
    if (request.target == "/old") return Response::redirect("HTTP/1.1 302 Found", "/new");
    if (request.target == "/blank") return Response::redirect("HTTP/1.1 302 Found", "/my pic.png");
    return Response::text("HTTP/1.1 200 OK", "moved here");
  });
  EXPECT_EQ(http_read_file(server.url("/old")), to_byte_set("moved here"));
  EXPECT_EQ(http_read_file(server.url("/blank")), to_byte_set("moved here"));
  // A redirect target with a blank is escaped like a given link, as the last recorded target
  // shows.
  EXPECT_EQ(server.requests().back().target, "/my%20pic.png");
}

TEST(HttpReadFile, FailuresGiveNoBytes) {
  LoopbackServer cut_short([](const RecordedRequest&) {
    Response response = Response::text("HTTP/1.1 200 OK", std::string(1000, 'x'));
    // The server stops after 10 of the 1000 body bytes. The reader keeps all or nothing, so this
    // case expects no bytes rather than the 10 that came.
    response.close_after_body_bytes = 10;
    return response;
  });
  const struct {
    const char* name;
    std::string link;
  } cases[] = {
      {"empty link", ""},
      {"only a fragment", "#x"},
      {"nothing listening", "http://127.0.0.1:" + std::to_string(unused_loopback_port()) + "/a.png"},
      {"not http", "file:///etc/hostname"},
      {"not a link", "青岚"},
      {"body cut short", cut_short.url("/a.png")},
  };
  for (const auto& c : cases) EXPECT_TRUE(http_read_file(c.link).empty()) << c.name;
}

TEST(HttpReadFile, ReadsHttpsFromATrustedPeerOnly) {
  LoopbackServer server(always(Response::text("HTTP/1.1 200 OK", "icon")), Transport::tls);
  EXPECT_TRUE(http_read_file(server.url("/a.png")).empty());  // a certificate nobody vouches for
  trust_only_certificates(server.certificate_pem());
  EXPECT_EQ(http_read_file(server.url("/a.png")), to_byte_set("icon"));
  // Trust is process-wide. Setting it back to none keeps later tests seeing unvouched certificates
  // as untrusted.
  trust_only_certificates("");
}

}  // namespace
