#pragma once

#include <curl/curl.h>

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/runtime/byte_set.h"

// The small libcurl layer shared by the HTTP clients of this folder:
//
// - CurlEasy owns one easy handle (libcurl's global set-up runs once, first);
//   set() wraps curl_easy_setopt and reports success as a bool.
// - CurlHeaderList owns a curl_slist of request header lines; CurlUrl a parsed URL.
// - append_to_byte_set is a CURLOPT_WRITEFUNCTION that appends to a ByteSet
//   (amortised growth, so large bodies are not copied over and over), up to
//   max_response_body_bytes.
// - use_checked_tls() turns peer and host checks on and, when a test has named
//   its own certificate authority with trust_only_certificates(), trusts only that.
// - RequestDeadline and TransferWatch bound a request in time.
//
// No exceptions; every failure shows as false or an invalid handle.

// The process-wide libcurl set-up, done once on first use; false when libcurl
// cannot start.
bool curl_ready();

class CurlEasy {
 public:
  CurlEasy();
  bool valid() const { return handle_ != nullptr; }
  CURL* get() const { return handle_.get(); }

  template <typename T>
  bool set(CURLoption option, T value) {
    return curl_easy_setopt(handle_.get(), option, value) == CURLE_OK;
  }
  CURLcode perform() { return curl_easy_perform(handle_.get()); }

 private:
  struct Cleanup {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
  };
  std::unique_ptr<CURL, Cleanup> handle_;
};

class CurlHeaderList {
 public:
  // False when the line could not be stored (out of memory); the list keeps its earlier lines.
  bool append(const std::string& line);
  curl_slist* get() const { return list_.get(); }

 private:
  struct Cleanup {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
  };
  std::unique_ptr<curl_slist, Cleanup> list_;
};

// The most body bytes one response may bring. Far above any picture or page
// this system asks for (and the 100 MB downloads it is measured with), it keeps
// a server that never ends its body from taking all memory.
inline constexpr std::size_t max_response_body_bytes = std::size_t{256} << 20;

// CURLOPT_WRITEFUNCTION whose CURLOPT_WRITEDATA is a ByteSet*. Refuses the
// piece that would take the set past max_response_body_bytes, which ends the
// transfer as a failed read with the bytes before it kept.
std::size_t append_to_byte_set(char* data, std::size_t size, std::size_t count, void* byte_set);

struct CurlUrlCleanup {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using CurlUrl = std::unique_ptr<CURLU, CurlUrlCleanup>;

// One part of a parsed URL; the empty text when it has none.
std::string curl_url_part(CURLU* url, CURLUPart part, unsigned flags = 0);

// "scheme://host:port" of a parsed URL, the scheme's default port filled in.
std::string curl_url_origin(CURLU* url);

// Certificate and host-name checks on; the trusted authorities are the
// system's, or only those given to trust_only_certificates().
bool use_checked_tls(CurlEasy& curl);

// From now on, HTTPS peers are checked against these PEM certificates instead
// of the system's authorities; the empty text goes back to the system's. For
// tests against a loopback server with a throw-away certificate.
void trust_only_certificates(std::string pem);

// No request of any client, redirects included, runs longer than this, so that
// no peer can hold start-up or a composition however it paces its bytes.
inline constexpr std::chrono::milliseconds whole_request_limit = std::chrono::minutes(2);

// The end of one request's time, fixed when it starts: whole_request_limit
// ahead (or what a test set with shorten_time_limits).
class RequestDeadline {
 public:
  RequestDeadline();
  // Makes the time left the handle's time-out for its next perform; false
  // when none is left.
  bool limit(CurlEasy& curl) const;

 private:
  std::chrono::steady_clock::time_point end_;
};

// The time-outs of a client that counts each wait, as the platform does: the
// connection, and every wait in which no byte of the answer (head or body)
// or of the request arrives or leaves, may last up to the wait limit; the
// request as a whole is bound by a RequestDeadline. A slow peer that keeps
// sending is not cut short; one that pauses longer than the limit is.
class TransferWatch {
 public:
  explicit TransferWatch(std::chrono::milliseconds wait_limit);
  TransferWatch(const TransferWatch&) = delete;
  TransferWatch& operator=(const TransferWatch&) = delete;

  // Sets the connect time-out and the handle's progress callback; once per handle.
  bool watch(CurlEasy& curl);
  // Before each perform (each hop of a redirect chain); false when the whole
  // request's time is used up.
  bool start_hop(CurlEasy& curl);
  // A header callback calls this for each line: libcurl's progress counts body bytes only.
  void note_activity() { last_activity_ = std::chrono::steady_clock::now(); }

 private:
  static int on_progress(void* self, curl_off_t down_total, curl_off_t down_now, curl_off_t up_total,
                         curl_off_t up_now);

  std::chrono::milliseconds wait_limit_;
  RequestDeadline deadline_;
  std::chrono::steady_clock::time_point last_activity_;
  curl_off_t moved_ = 0;
};

// For tests: from now on every request's whole time is bound by `whole`, and
// the waits of a TransferWatch by `wait`, instead of the clients' own limits;
// zero durations restore those.
void shorten_time_limits(std::chrono::milliseconds whole, std::chrono::milliseconds wait);
