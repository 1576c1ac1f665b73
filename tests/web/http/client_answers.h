#pragma once

#include <chrono>
#include <future>
#include <string>

#include "web/http/curl_handle.h"
#include "web/http/http_read_file.h"
#include "web/http/http_wininet.h"
#include "web/http/transfer_time_limits.h"
#include "winhttp_test_call.h"

// Helpers for tests that hold the three HTTP clients to the same rule.

// What the three clients give for the same URL, asked side by side so that a
// slow server costs its delay once; the WinHTTP call with a 1 s time-out unless
// told otherwise (0: its default).
struct ClientAnswers {
  WinHttpTestCall winhttp;  // the outputs point into it, so the answers stay where they were made
  GbkText winhttp_text;
  ByteSet wininet;
  ByteSet read_file;

  explicit ClientAnswers(const std::string& url, int winhttp_timeout_seconds = 1) {
    winhttp.options.timeout_seconds = winhttp_timeout_seconds;
    auto winhttp_done = std::async(std::launch::async, [&] { winhttp_text = winhttp.run(url); });
    auto wininet_done = std::async(std::launch::async, [&] { wininet = http_request_wininet(url); });
    read_file = http_read_file(url);
    winhttp_done.get();
    wininet_done.get();
  }
  ClientAnswers(const ClientAnswers&) = delete;
  ClientAnswers& operator=(const ClientAnswers&) = delete;
};

// Trusts only the given certificate for the life of the scope, then the system's again.
class TrustedCertificate {
 public:
  explicit TrustedCertificate(std::string pem) { trust_only_certificates(std::move(pem)); }
  ~TrustedCertificate() { trust_only_certificates(""); }
  TrustedCertificate(const TrustedCertificate&) = delete;
  TrustedCertificate& operator=(const TrustedCertificate&) = delete;
};

// The clients' time limits shortened for the life of the scope (see shorten_time_limits).
class ShortenedTimeLimits {
 public:
  ShortenedTimeLimits(std::chrono::milliseconds whole, std::chrono::milliseconds wait) {
    shorten_time_limits(whole, wait);
  }
  ~ShortenedTimeLimits() { shorten_time_limits({}, {}); }
  ShortenedTimeLimits(const ShortenedTimeLimits&) = delete;
  ShortenedTimeLimits& operator=(const ShortenedTimeLimits&) = delete;
};
