/*
 * Keeps a mutex-guarded pair of test overrides that each RequestDeadline or TransferWatch reads
 * once when it is built, so a change affects only requests built afterwards. The deadline hands
 * each perform the time still left. The watch's progress callback aborts a transfer whose byte
 * count has stood still for longer than the wait limit.
 */
#include "web/http/transfer_time_limits.h"

#include <mutex>

namespace {

struct ShortenedLimits {
  std::chrono::milliseconds whole{0};
  std::chrono::milliseconds wait{0};
};
std::mutex limits_mutex;
ShortenedLimits& shortened_limits() {
  static ShortenedLimits limits;
  return limits;
}

ShortenedLimits current_shortened_limits() {
  std::lock_guard lock(limits_mutex);
  return shortened_limits();
}

}  // namespace

RequestDeadline::RequestDeadline() {
  const auto whole = current_shortened_limits().whole;
  // A zero or negative override means the default two-minute limit.
  end_ = std::chrono::steady_clock::now() + (whole.count() > 0 ? whole : whole_request_limit);
}

bool RequestDeadline::limit(CurlEasy& curl) const {
  const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(end_ - std::chrono::steady_clock::now());
  // A passed deadline returns false without touching the handle; the remainder is cut to whole
  // milliseconds, so less than 1 ms counts as none.
  return left.count() > 0 && curl.set(CURLOPT_TIMEOUT_MS, static_cast<long>(left.count()));
}

TransferWatch::TransferWatch(std::chrono::milliseconds wait_limit) : wait_limit_(wait_limit) {
  const auto shortened = current_shortened_limits().wait;
  if (shortened.count() > 0) wait_limit_ = shortened;
}

bool TransferWatch::watch(CurlEasy& curl) {
  return curl.set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(wait_limit_.count())) &&
         curl.set(CURLOPT_NOPROGRESS, 0L) && curl.set(CURLOPT_XFERINFOFUNCTION, on_progress) &&
         curl.set(CURLOPT_XFERINFODATA, this);
}

bool TransferWatch::start_hop(CurlEasy& curl) {
  moved_ = 0;
  note_activity();
  return deadline_.limit(curl);
}

int TransferWatch::on_progress(void* self, curl_off_t, curl_off_t down_now, curl_off_t, curl_off_t up_now) {
  auto& watch = *static_cast<TransferWatch*>(self);
  if (down_now + up_now != watch.moved_) {
    watch.moved_ = down_now + up_now;
    watch.note_activity();
  }
  // A nonzero return makes libcurl abort the transfer.
  return std::chrono::steady_clock::now() - watch.last_activity_ > watch.wait_limit_ ? 1 : 0;
}

void shorten_time_limits(std::chrono::milliseconds whole, std::chrono::milliseconds wait) {
  std::lock_guard lock(limits_mutex);
  shortened_limits() = {whole, wait};
}
