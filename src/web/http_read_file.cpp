#include "web/http_read_file.h"

#include "web/curl_handle.h"

namespace {

constexpr long max_redirects = 10;

GbkText without_fragment(const GbkText& link) { return link.substr(0, link.find('#')); }

bool add_request_headers(CurlHeaderList& headers) {
  // The old browser's no-cache request asks every cache on the way for a fresh copy.
  return headers.append("Accept: */*") && headers.append("Pragma: no-cache") &&
         headers.append("Cache-Control: no-cache");
}

}  // namespace

ByteSet http_read_file(const GbkText& link) {
  const GbkText url = without_fragment(link);
  if (url.empty()) return {};
  CurlEasy curl;
  CurlHeaderList headers;
  if (!curl.valid() || !add_request_headers(headers)) return {};
  ByteSet body;
  const bool ready = curl.set(CURLOPT_URL, url.c_str()) && curl.set(CURLOPT_PROTOCOLS_STR, "http,https") &&
                     curl.set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https") &&
                     curl.set(CURLOPT_FOLLOWLOCATION, 1L) && curl.set(CURLOPT_MAXREDIRS, max_redirects) &&
                     curl.set(CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_0)) &&
                     curl.set(CURLOPT_USERAGENT, http_read_user_agent) &&
                     curl.set(CURLOPT_HTTPHEADER, headers.get()) && curl.set(CURLOPT_NOSIGNAL, 1L) &&
                     curl.set(CURLOPT_CONNECTTIMEOUT, http_read_connect_timeout_seconds) &&
                     // curl has no per-read time-out: a transfer that stalls below one byte a
                     // second for the receive time-out is given up.
                     curl.set(CURLOPT_LOW_SPEED_LIMIT, 1L) &&
                     curl.set(CURLOPT_LOW_SPEED_TIME, http_read_receive_timeout_seconds) &&
                     curl.set(CURLOPT_WRITEFUNCTION, append_to_byte_set) &&
                     curl.set(CURLOPT_WRITEDATA, &body) && use_checked_tls(curl);
  if (!ready || curl.perform() != CURLE_OK) return {};
  return body;
}
