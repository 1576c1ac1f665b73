#include "web/http/http_read_file.h"

#include <string>

#include "web/http/curl_handle.h"
#include "web/http/redirect_rule.h"
#include "web/http/transfer_time_limits.h"
#include "web/http/wire_escape.h"
#include "web/text/url_parts.h"

namespace {

// libcurl refuses a link with a blank or a control byte in it; those go out
// escaped, as the other clients send them.
GbkText sendable(const GbkText& link) { return escaped_for_request_target(link.substr(0, link.find('#'))); }

bool add_request_headers(CurlHeaderList& headers) {
  // The old browser's no-cache request asks every cache on the way for a fresh copy.
  return headers.append("Accept: */*") && headers.append("Pragma: no-cache") &&
         headers.append("Cache-Control: no-cache");
}

std::size_t note_head_line(char*, std::size_t size, std::size_t count, void* watch) {
  static_cast<TransferWatch*>(watch)->note_activity();
  return size * count;
}

bool set_up(CurlEasy& curl, const CurlHeaderList& headers, TransferWatch& watch, ByteSet& body) {
  return curl.set(CURLOPT_PROTOCOLS_STR, "http,https") && curl.set(CURLOPT_FOLLOWLOCATION, 0L) &&
         curl.set(CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_0)) &&
         curl.set(CURLOPT_USERAGENT, http_read_user_agent) && curl.set(CURLOPT_HTTPHEADER, headers.get()) &&
         // The empty proxy name keeps libcurl from reading the environment's proxy settings.
         curl.set(CURLOPT_PROXY, "") && curl.set(CURLOPT_NOSIGNAL, 1L) && watch.watch(curl) &&
         curl.set(CURLOPT_HEADERFUNCTION, note_head_line) && curl.set(CURLOPT_HEADERDATA, &watch) &&
         curl.set(CURLOPT_WRITEFUNCTION, append_to_byte_set) && curl.set(CURLOPT_WRITEDATA, &body) &&
         use_checked_tls(curl);
}

// The URL a followed redirect leads to; the empty text when the answer is no
// redirect to follow.
std::string redirect_url(CurlEasy& curl) {
  long status = 0;
  char* next = nullptr;
  curl_library()->easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
  curl_library()->easy_getinfo(curl.get(), CURLINFO_REDIRECT_URL, &next);
  return is_followed_redirect(static_cast<int>(status)) && next != nullptr ? next : "";
}

// Redirects are followed here rather than by libcurl, so that each hop is
// checked against the redirect rule.
ByteSet read_following_redirects(CurlEasy& curl, std::string url, TransferWatch& watch, ByteSet& body) {
  for (int hop = 0;; ++hop) {
    body.clear();
    if (!curl.set(CURLOPT_URL, url.c_str()) || !watch.start_hop(curl) || curl.perform() != CURLE_OK)
      return {};
    std::string next = redirect_url(curl);
    if (next.empty()) return std::move(body);
    if (hop == max_redirects || !may_redirect(url, next)) return {};
    url = std::move(next);
  }
}

}  // namespace

ByteSet http_read_file(const GbkText& link) {
  const GbkText url = sendable(link);
  if (url.empty() || url_has_user_info(url)) return {};
  CurlEasy curl;
  CurlHeaderList headers;
  TransferWatch watch(http_read_wait_limit);
  ByteSet body;
  if (!curl.valid() || !add_request_headers(headers) || !set_up(curl, headers, watch, body)) return {};
  return read_following_redirects(curl, url, watch, body);
}
