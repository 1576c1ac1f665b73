// The response side of the WinHTTP client: status, headers, cookies, Location,
// body bytes and the charset step, on answers from a loopback server.
#include "web/http/winhttp_response.h"

#include <gtest/gtest.h>

#include "support/loopback_server.h"
#include "web/text/com_scope.h"
#include "winhttp_test_call.h"

namespace {

using namespace std::string_literals;

// Passes of a call that reaches the response: the nine of the wind-up and the one after the charset step.
constexpr int fixed_passes = 10;

Response found_with_cookies() {
  Response response = Response::text(
      "HTTP/1.1 302 Found", "",
      {{"Location", "/next?a=1"}, {"set-cookie", "sid=abc; Path=/; HttpOnly"}, {"Set-Cookie", "lang=zh"}});
  return response;
}

TEST(WinHttpResponse, TakesTheRedirectAnswerApart) {
  LoopbackServer server(always(found_with_cookies()));
  WinHttpTestCall call;
  call.options.no_redirect = true;
  EXPECT_EQ(call.run(server.url("/")), "");
  EXPECT_EQ(call.status_text, "302 Found");
  EXPECT_EQ(call.location, "/next?a=1");
  EXPECT_EQ(call.raw_headers,
            "HTTP/1.1 302 Found\r\nLocation: /next?a=1\r\nSet-Cookie: sid=abc; Path=/; HttpOnly\r\n"
            "Set-Cookie: lang=zh\r\nContent-Length: 0\r\n\r\n");
  EXPECT_EQ(call.received_cookies, "sid=abc; lang=zh");
  EXPECT_TRUE(call.body_bytes.empty());
  EXPECT_EQ(call.passes, 6 + fixed_passes);  // five header lines and the empty part after the last CR LF
}

// Lines may end with a bare LF, alone or mixed with CR LF; the block shows CR LF throughout.
TEST(WinHttpResponse, TakesApartHeadsWithBareLineFeeds) {
  const struct {
    std::string name;
    std::string line_end;
    std::string last_line_end;
  } cases[] = {{"LF only", "\n", "\n"}, {"mixed", "\n", "\r\n"}, {"CR LF", "\r\n", "\r\n"}};
  for (const auto& c : cases) {
    const std::string& lf = c.line_end;
    Response found;
    found.raw = "HTTP/1.1 302 Found" + lf + "Location: /next?a=1" + lf + "set-cookie: sid=abc; Path=/" + lf +
                "Set-Cookie: lang=zh" + c.last_line_end + "Content-Length: 0" + lf + c.last_line_end;
    LoopbackServer server([&](const RecordedRequest& request) {
      return request.target == "/" ? found : Response::text("HTTP/1.1 200 OK", "landed");
    });
    WinHttpTestCall stay;
    stay.options.no_redirect = true;
    EXPECT_EQ(stay.run(server.url("/")), "") << c.name;
    EXPECT_EQ(stay.status_text, "302 Found") << c.name;
    EXPECT_EQ(stay.location, "/next?a=1") << c.name;
    EXPECT_EQ(stay.received_cookies, "sid=abc; lang=zh") << c.name;
    EXPECT_EQ(stay.raw_headers,
              "HTTP/1.1 302 Found\r\nLocation: /next?a=1\r\nSet-Cookie: sid=abc; Path=/\r\n"
              "Set-Cookie: lang=zh\r\nContent-Length: 0\r\n\r\n")
        << c.name;

    WinHttpTestCall follow;
    EXPECT_EQ(follow.run(server.url("/")), "landed") << c.name;
    EXPECT_EQ(server.requests().back().target, "/next?a=1") << c.name;
  }
}

TEST(WinHttpResponse, LeavesLocationAndEmptiesCookiesWhenTheAnswerHasNone) {
  LoopbackServer server(always(Response::text("HTTP/1.1 404 Not Found", "gone")));
  WinHttpTestCall call;
  EXPECT_EQ(call.run(server.url("/")), "gone");
  EXPECT_EQ(call.status_text, "404 Not Found");
  EXPECT_EQ(call.location, "before");
  EXPECT_EQ(call.received_cookies, "");
}

TEST(WinHttpResponse, MergesReceivedCookiesOnlyIntoGivenCookies) {
  LoopbackServer server(always(found_with_cookies()));
  const struct {
    std::string name;
    std::optional<GbkText> cookies;
    OptionalArg<bool> merge;
    GbkText cookies_after;
    GbkText received_after;
  } cases[] = {
      {"merged", "a=1; sid=old"s, {}, "sid=abc; lang=zh; a=1", "sid=abc; lang=zh; a=1"},
      {"given empty", ""s, {}, "sid=abc; lang=zh", "sid=abc; lang=zh"},
      {"merge off", "a=1; sid=old"s, false, "a=1; sid=old", "sid=abc; lang=zh"},
      {"not given", std::nullopt, true, "untouched", "sid=abc; lang=zh"},
  };
  for (const auto& c : cases) {
    WinHttpTestCall call;
    GbkText cookies = c.cookies.value_or("untouched");
    if (c.cookies) call.options.cookies = &cookies;
    if (c.merge.given) call.options.merge_received = c.merge;
    call.options.no_redirect = true;
    call.run(server.url("/"));
    EXPECT_EQ(cookies, c.cookies_after) << c.name;
    EXPECT_EQ(call.received_cookies, c.received_after) << c.name;
  }
}

TEST(WinHttpResponse, TakesACookieItemFromEveryLineThatNamesSetCookie) {
  LoopbackServer server(always(Response::text("HTTP/1.1 200 OK", "",
                                              {{"SET-COOKIE", "a=1;"},
                                               {"Set-Cookie", " "},
                                               {"X-Note", "no Set-Cookie here"},
                                               {"Set-Cookie", "b=2"}})));
  WinHttpTestCall call;
  call.run(server.url("/"));
  EXPECT_EQ(call.received_cookies, "a=1; ; X-Note: no Set-Cookie here; b=2");
  EXPECT_NE(call.raw_headers.find("Set-Cookie: a=1;\r\n"), std::string::npos);
}

TEST(WinHttpResponse, TextEndsAtTheFirstZeroWhileBodyBytesKeepEverything) {
  const std::string body("ab\0cd", 5);
  LoopbackServer server(always(Response::text("HTTP/1.1 200 OK", body)));
  WinHttpTestCall call;
  EXPECT_EQ(call.run(server.url("/")), "ab");
  EXPECT_EQ(call.body_bytes, to_byte_set(body));
}

TEST(WinHttpResponse, ConvertsFromTheCharsetThatAMetaTagDeclares) {
  const std::string zhong_wen_utf8 = "\xE4\xB8\xAD\xE6\x96\x87";
  const std::string zhong_wen_gbk = "\xD6\xD0\xCE\xC4";
  const std::string filler(1000, ' ');
  const struct {
    std::string name;
    std::string body;
    std::string text;
  } cases[] = {
      {"utf-8", "<meta charset=\"utf-8\">" + zhong_wen_utf8, "<meta charset=\"utf-8\">" + zhong_wen_gbk},
      {"utf-8 in content attribute",
       "<META http-equiv=\"Content-Type\" content=\"text/html; CHARSET=UTF-8\">" + zhong_wen_utf8,
       "<META http-equiv=\"Content-Type\" content=\"text/html; CHARSET=UTF-8\">" + zhong_wen_gbk},
      {"gbk as read", "<meta charset=gbk>\xFF" + zhong_wen_gbk, "<meta charset=gbk>\xFF" + zhong_wen_gbk},
      {"gb2312 as read", "<meta charset=gb2312>\xFF", "<meta charset=gb2312>\xFF"},
      // "GBK" in capitals goes through the conversion, where 0xFF is no GBK character.
      {"GBK converted", "<meta charset=GBK>\xFF" + zhong_wen_gbk, "<meta charset=GBK>?" + zhong_wen_gbk},
      {"no declaration", "<p>" + zhong_wen_utf8, "<p>" + zhong_wen_utf8},
      {"declaration past 1024 bytes", std::string(1024, ' ') + "<meta charset=utf-8>" + zhong_wen_utf8,
       std::string(1024, ' ') + "<meta charset=utf-8>" + zhong_wen_utf8},
      {"zero before the declaration", "x\0<meta charset=utf-8>"s, "x"},
  };
  for (const auto& c : cases) {
    LoopbackServer server(always(Response::text("HTTP/1.1 200 OK", c.body)));
    WinHttpTestCall call;
    EXPECT_EQ(call.run(server.url("/")), c.text) << c.name;
    EXPECT_EQ(call.body_bytes, to_byte_set(c.body)) << c.name;
  }
}

// Names as pages write them, read as the platform's text stream reads them.
TEST(WinHttpResponse, ResolvesCharsetNamesAsTheTextStreamDoes) {
  const std::string rong_kun_zhe_zhong_gbk = "\xE9\x46\x88\xD2\x86\xB4\xD6\xD0";  // 镕堃喆中
  const std::string zhong_gbk = "\xD6\xD0";
  const struct {
    std::string name;
    std::string content;  // after the meta tag
    std::string text;     // after the meta tag, in GBK
  } cases[] = {
      {"GB2312", rong_kun_zhe_zhong_gbk, rong_kun_zhe_zhong_gbk},  // read as code page 936, not strict GB2312
      {"Gb2312", rong_kun_zhe_zhong_gbk, rong_kun_zhe_zhong_gbk},
      {"x-gbk", rong_kun_zhe_zhong_gbk, rong_kun_zhe_zhong_gbk},
      {"CHINESE", rong_kun_zhe_zhong_gbk, rong_kun_zhe_zhong_gbk},
      {"gb18030", rong_kun_zhe_zhong_gbk, rong_kun_zhe_zhong_gbk},
      {"ks_c_5601-1987", "\xF1\xE9", zhong_gbk},
      {"x-sjis", "\x92\x86", zhong_gbk},
      {"Shift_JIS", "\x92\x86", zhong_gbk},
      {"big5", "\xA4\xA4", zhong_gbk},
      {"hz-gb-2312", "a~~b~{VP~}c", "a~b" + zhong_gbk + "c"},
      {"koi8-r", "\xC6", "\xA7\xE6"},                   // ф
      {"iso-8859-1", "\xE9\x80\xFE", "\xA8\xA6\x80?"},  // read as windows-1252: é, € and þ, which GBK lacks
      {"utf8", "\xE4\xB8\xAD", zhong_gbk},
  };
  for (const auto& c : cases) {
    const std::string tag = "<meta charset=" + c.name + ">";
    LoopbackServer server(always(Response::text("HTTP/1.1 200 OK", tag + c.content)));
    WinHttpTestCall call;
    EXPECT_EQ(call.run(server.url("/")), tag + c.text) << c.name;
  }
}

// Where the declared charset reads the meta tag itself differently, the whole body counts.
TEST(WinHttpResponse, ReadsTheWholeBodyInTheDeclaredCharset) {
  const std::string utf16_reading = "utf-16le";
  const struct {
    std::string name;
    std::string body;
    std::string text;  // utf16_reading: the body read as UTF-16LE
  } cases[] = {
      {"byte order mark skipped", "\xEF\xBB\xBF<meta charset=utf-8>\xE4\xB8\xAD",
       "<meta charset=utf-8>\xD6\xD0"},
      {"unicode", "<meta charset=unicode>\x2D\x4E", utf16_reading},
      {"Utf-16", "<meta  charset=Utf-16>\x2D\x4E", utf16_reading},
      // A name the stream cannot take leaves its own charset, UTF-16LE, in place.
      {"unknown", "<meta charset=x-no-such-set>\x2D\x4E", utf16_reading},
  };
  for (const auto& c : cases) {
    LoopbackServer server(always(Response::text("HTTP/1.1 200 OK", c.body)));
    WinHttpTestCall call;
    const std::string text =
        c.text == utf16_reading ? convert_charset(c.body, "UTF-16LE", "CP936").value() : c.text;
    EXPECT_EQ(call.run(server.url("/")), text) << c.name;
    EXPECT_TRUE(text.ends_with("\xD6\xD0")) << c.name;  // 中, also where the reading is UTF-16LE
  }
}

TEST(WinHttpResponse, SeesOnlyTheNameInsideTheFirst1024Bytes) {
  const std::string tag = "<meta charset=utf-8>";
  // "utf" ends at byte 1024: the name read is "utf", which names no charset, so the stream reads UTF-16LE.
  const std::string cut = std::string(1024 - (tag.size() - 2), ' ') + tag + "\xE4\xB8\xAD";
  // One byte earlier the whole name fits.
  const std::string whole = std::string(1024 - tag.size(), ' ') + tag + "\xE4\xB8\xAD";
  LoopbackServer server([&](const RecordedRequest& request) {
    return Response::text("HTTP/1.1 200 OK", request.target == "/cut" ? cut : whole);
  });
  WinHttpTestCall cut_call;
  EXPECT_EQ(cut_call.run(server.url("/cut")), convert_charset(cut, "UTF-16LE", "CP936").value());
  WinHttpTestCall whole_call;
  EXPECT_EQ(whole_call.run(server.url("/whole")), whole.substr(0, whole.size() - 3) + "\xD6\xD0");
}

TEST(WinHttpResponse, ProcessesWhatCameWhenTheBodyBreaksOff) {
  Response response = Response::text("HTTP/1.1 200 OK", "0123456789");
  response.close_after_body_bytes = 4;
  LoopbackServer server(always(response));
  WinHttpTestCall call;
  EXPECT_EQ(call.run(server.url("/")), "0123");
  EXPECT_EQ(call.status_text, "200 OK");  // the status line is written over the read failure
  EXPECT_EQ(call.body_bytes, to_byte_set("0123"));
  EXPECT_EQ(call.passes, 3 + fixed_passes);
}

TEST(WinHttpResponse, ReadsChunkedAndSlowBodiesWhole) {
  Response response = Response::text("HTTP/1.1 200 OK", std::string(5000, 'c'));
  response.framing = BodyFraming::chunked;
  response.chunk_size = 777;
  response.drip_bytes = 1000;
  response.drip_interval = std::chrono::milliseconds(20);
  LoopbackServer server(always(response));
  WinHttpTestCall call;
  call.options.timeout_seconds = 1;
  EXPECT_EQ(call.run(server.url("/")), std::string(5000, 'c'));
  EXPECT_EQ(call.raw_headers, "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n");
}

// What a handler running inside the call sees at each pass of events.
TEST(WinHttpResponse, OutputsAreWrittenBeforeEachPass) {
  LoopbackServer server(always(found_with_cookies()));
  WinHttpTestCall call;
  call.options.no_redirect = true;
  std::vector<std::string> seen;
  const int depth_before = com_initialization_depth();
  const auto url = server.url("/");
  http_request_winhttp(url, call.options, [&] {
    seen.push_back(call.status_text + "|" + call.received_cookies + "|" +
                   std::to_string(com_initialization_depth() - depth_before));
  });
  // The header lines' passes run inside the call's own pair, the charset step's inside a second one.
  const std::vector<std::string> expected = {
      "302 Found||1",
      "302 Found||1",
      "302 Found|sid=abc; |1",
      "302 Found|sid=abc; lang=zh; |1",
      "302 Found|sid=abc; lang=zh; |1",
      "302 Found|sid=abc; lang=zh; |1",
      "302 Found|sid=abc; lang=zh|2",  // after the charset step
  };
  ASSERT_EQ(seen.size(), expected.size() + 9);
  EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + 7), expected);
  for (std::size_t pass = 7; pass < seen.size(); ++pass)
    EXPECT_EQ(seen[pass], "302 Found|sid=abc; lang=zh|1");
  EXPECT_EQ(com_initialization_depth(), depth_before);
}

}  // namespace
