/*
 * Checks fetch_base_pictures against a loopback server that stands in for the page service; SetUp
 * points the PAGE_MOCKUP_SERVICE variable at that server. The fixture's answer handler serves the
 * two picture downloads and an error page by exact path. It treats every other request as a page
 * query, recognised by its GBK-encoded title, and answers with a JSON array whose content is an
 * escaped link back to the server. The tests read the stored pictures from program_globals, check
 * the order of the six requests, probe the size cap with three bodies, and point at a dead port to
 * see every page left empty.
 */
#include "app/base_picture_fetch.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <chrono>
#include <cstdlib>
#include <future>
#include <string>

#include "app/program_globals.h"
#include "platform/runtime/code_page.h"
#include "platform/ui/picture_decoding.h"
#include "support/loopback_server.h"
#include "support/qt_test_application.h"

namespace {

// Fills a width×height image with one colour and saves it as PNG into an in-memory buffer; the
// 32×16 and 16×32 shapes let the service and account pictures be told apart by size.
std::string png_bytes(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::darkCyan);
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return buffer.data().toStdString();
}

// The request target carries the page title as GBK bytes, so the UTF-8 title is converted before
// the substring search.
bool target_names(const RecordedRequest& request, const char* utf8_title) {
  return request.target.find(utf8_to_gbk(utf8_title)) != std::string::npos;
}

// A stand-in for the maker's service: each page's query answers with an
// escaped link back to this server; the game page's link leads to an error page.
class BasePictureFetch : public ::testing::Test {
 protected:
  // setenv with overwrite 1 replaces any earlier value, so each fetch in the test goes to this
  // fixture's server.
  void SetUp() override {
    ensure_test_application();
    setenv("PAGE_MOCKUP_SERVICE", server.host_port().c_str(), 1);
  }
  void TearDown() override { unsetenv("PAGE_MOCKUP_SERVICE"); }

  Response answer(const RecordedRequest& request) {
    if (request.target == "/service.png") return service_answer;
    if (request.target == "/account.png") return Response::text("HTTP/1.1 200 OK", account_png);
    if (request.target == "/error") return Response::text("HTTP/1.1 404 Not Found", "<html>gone</html>");
    const char* path = target_names(request, "服务开通")   ? "service.png"
                       : target_names(request, "我的账户") ? "account.png"
                                                           : "error";
    const std::string link = "http:\\/\\/" + server.host_port() + "\\/" + path;
    return Response::text("HTTP/1.1 200 OK", "[{\"id\":\"1\",\"content\":\"" + link + "\"}]");
  }

  // Members start in declaration order, so the PNG bytes exist before service_answer copies them,
  // and the server, whose handler reads them through this, starts last.
  const std::string service_png = png_bytes(32, 16);
  const std::string account_png = png_bytes(16, 32);
  Response service_answer = Response::text("HTTP/1.1 200 OK", service_png);
  LoopbackServer server{[this](const RecordedRequest& request) { return answer(request); }};
};

TEST_F(BasePictureFetch, StoresEachPagesPictureAndDropsWhatIsNotAPicture) {
  fetch_base_pictures();

  const ProgramGlobals& globals = program_globals();
  EXPECT_EQ(as_chars(globals.service_web_base_picture.bytes), service_png);
  EXPECT_EQ(as_chars(globals.account_web_base_picture.bytes), account_png);
  EXPECT_TRUE(globals.game_web_base_picture.bytes.empty());
  // Each kept picture comes with the image its check decoded, ready to show.
  for (const EncodedPicture* kept : {&globals.service_web_base_picture, &globals.account_web_base_picture}) {
    ASSERT_TRUE(kept->decoded.valid());
    // A zero wait reports ready only if the decode finished before fetch_base_pictures returned.
    ASSERT_EQ(kept->decoded.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    EXPECT_EQ(kept->decoded.get(), decode_picture(kept->bytes));
  }
  // 32×16 shows the service slot holds the service picture, not the account's 16×32 one.
  EXPECT_EQ(globals.service_web_base_picture.decoded.get().size(), QSize(32, 16));
}

TEST_F(BasePictureFetch, AsksInTheOrderServiceAccountGameEachQueryBeforeItsDownload) {
  fetch_base_pictures();

  const auto requests = server.requests();
  // Three queries, each followed by its download: the game query's link leads to /error, which
  // still counts as a request.
  ASSERT_EQ(requests.size(), 6U);
  EXPECT_TRUE(target_names(requests[0], "服务开通"));
  EXPECT_EQ(requests[1].target, "/service.png");
  EXPECT_TRUE(target_names(requests[2], "我的账户"));
  EXPECT_EQ(requests[3].target, "/account.png");
  EXPECT_TRUE(target_names(requests[4], "游戏充值"));
  EXPECT_EQ(requests[5].target, "/error");
}

// A base picture is read up to the size a page picture can have: a longer
// body, even one that starts as a good picture or never ends, leaves the page
// its built-in picture, and the next page is fetched all the same.
TEST_F(BasePictureFetch, ABodyLongerThanAnyPagePictureIsDropped) {
  // Zero padding brings a valid PNG up to exactly max_base_picture_bytes; the case list expects
  // that length kept, one byte more dropped, and an endless close-delimited body cut off rather
  // than waited on.
  std::string at_the_cap = service_png;
  at_the_cap.resize(max_base_picture_bytes, '\0');  // a good picture, then padding
  Response endless = Response::text("HTTP/1.1 200 OK", service_png);
  endless.endless_body = true;
  endless.framing = BodyFraming::close_delimited;
  const struct {
    const char* name;
    Response answer;
    bool kept;
  } cases[] = {{"as long as the cap", Response::text("HTTP/1.1 200 OK", at_the_cap), true},
               {"one byte longer", Response::text("HTTP/1.1 200 OK", at_the_cap + "x"), false},
               {"never ending", endless, false}};
  // All cases run in one fixture; each fetch overwrites the globals, and the account check shows
  // the next page is fetched after a dropped body.
  for (const auto& c : cases) {
    service_answer = c.answer;
    fetch_base_pictures();
    const ProgramGlobals& globals = program_globals();
    EXPECT_EQ(as_chars(globals.service_web_base_picture.bytes), c.kept ? at_the_cap : "") << c.name;
    EXPECT_EQ(as_chars(globals.account_web_base_picture.bytes), account_png) << c.name;
  }
}

// No fixture here, so the variable is set and unset by hand around a port with nothing listening.
TEST(BasePictureFetchOffline, AnUnreachableServiceLeavesEveryPageEmpty) {
  ensure_test_application();
  setenv("PAGE_MOCKUP_SERVICE", ("127.0.0.1:" + std::to_string(unused_loopback_port())).c_str(), 1);
  fetch_base_pictures();
  unsetenv("PAGE_MOCKUP_SERVICE");

  const ProgramGlobals& globals = program_globals();
  EXPECT_TRUE(globals.service_web_base_picture.bytes.empty());
  EXPECT_TRUE(globals.account_web_base_picture.bytes.empty());
  EXPECT_TRUE(globals.game_web_base_picture.bytes.empty());
}

}  // namespace
