#pragma once

#include <string>

#include "web/http/http_wininet.h"

inline std::string text_of(const ByteSet& bytes) { return std::string(as_chars(bytes)); }

// One call of http_request_wininet with every output wired to a variable of its own.
struct WinInetTestCall {
  GbkText extra_headers;
  GbkText received_cookies = "before";
  GbkText raw_headers = "before";
  ByteSet body_bytes;
  WinInetRequestOptions options;

  WinInetTestCall() {
    options.extra_headers = &extra_headers;
    options.received_cookies = &received_cookies;
    options.raw_headers = &raw_headers;
    options.body_bytes = &body_bytes;
  }
  std::string run(const std::string& url) { return text_of(http_request_wininet(url, options)); }
};
