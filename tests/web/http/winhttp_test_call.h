#pragma once

#include <string>

#include "platform/runtime/code_page.h"
#include "web/http/http_winhttp.h"

// One call of http_request_winhttp with every output wired to a variable of
// its own and the event passes counted.
struct WinHttpTestCall {
  GbkText received_cookies = "before";
  GbkText raw_headers = "before";
  GbkText location = "before";
  GbkText status_text = "before";
  ByteSet body_bytes = {0xEE};
  int passes = 0;
  WinHttpRequestOptions options;

  WinHttpTestCall() {
    options.received_cookies = &received_cookies;
    options.raw_headers = &raw_headers;
    options.location = &location;
    options.status_text = &status_text;
    options.body_bytes = &body_bytes;
  }

  GbkText run(const std::string& url) {
    return http_request_winhttp(url, options, [this] { ++passes; });
  }
};

// A failure text in UTF-8 for readable assertions.
inline std::string utf8(const GbkText& text) { return gbk_to_utf8(text); }
