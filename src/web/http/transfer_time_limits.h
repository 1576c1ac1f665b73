#pragma once

#include <chrono>

#include "web/http/curl_handle.h"

// How long the HTTP clients let a request take.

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
