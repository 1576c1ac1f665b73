/*
 * Drives one libcurl easy handle as a WinHTTP-style request, in call order. open_session sets the
 * fixed options and callbacks, connect fixes the origin and the target, and then the verb,
 * time-outs, credentials, headers and body are set. exchange performs hop after hop and follows
 * redirects itself. Before each hop the head, the body and the progress state are reset; the
 * header and progress callbacks share last_activity_ to abort a hop that stalls.
 */
#include "web/http/winhttp_transfer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "platform/runtime/text_commands.h"
#include "web/http/large_buffer.h"
#include "web/http/proxy_scope.h"
#include "web/http/redirect_rule.h"
#include "web/http/winhttp_header_block.h"
#include "web/http/wire_escape.h"

namespace {

// Large reads keep a big body from costing one callback per 16 KB.
constexpr long receive_buffer_size = 512L << 10;

// libcurl drops a "name:" line with nothing after it; "name;" is how it sends one as it stands.
std::string as_curl_header(std::string_view line) {
  const auto colon = line.find(':');
  // "X-A:  " becomes "X-A;", while "X-A: 1" passes unchanged.
  if (line.find_first_not_of(' ', colon + 1) == std::string_view::npos) {
    return std::string(line.substr(0, colon)) + ";";
  }
  return std::string(line);
}

}  // namespace

WinHttpTransfer::WinHttpTransfer() = default;

bool WinHttpTransfer::open_session(const GbkText& proxy) {
  proxied_ = !proxy.empty();
  proxy_url_ = !proxied_ || proxy.find("://") != GbkText::npos ? proxy : "http://" + proxy;
  // FOLLOWLOCATION is off because exchange follows redirects itself.
  return curl_.valid() && use_checked_tls(curl_) && curl_.set(CURLOPT_NOSIGNAL, 1L) &&
         curl_.set(CURLOPT_PROTOCOLS_STR, "http,https") &&
         curl_.set(CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1)) &&
         curl_.set(CURLOPT_FOLLOWLOCATION, 0L) && curl_.set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L) &&
         curl_.set(CURLOPT_BUFFERSIZE, receive_buffer_size) && curl_.set(CURLOPT_PROXY, proxy_url_.c_str()) &&
         curl_.set(CURLOPT_HEADERFUNCTION, on_header) && curl_.set(CURLOPT_HEADERDATA, this) &&
         curl_.set(CURLOPT_WRITEFUNCTION, on_body) && curl_.set(CURLOPT_WRITEDATA, this) &&
         curl_.set(CURLOPT_NOPROGRESS, 0L) && curl_.set(CURLOPT_XFERINFOFUNCTION, on_progress) &&
         curl_.set(CURLOPT_XFERINFODATA, this);
}

bool WinHttpTransfer::connect(const WinHttpUrl& url) {
  secure_ = url.secure;
  // Parsed as a whole, so that libcurl checks the host name as it would in any URL.
  const std::string origin_text =
      std::string(secure_ ? "https://" : "http://") + url.host + ":" + std::to_string(url.port) + "/";
  UrlHandle origin = parsed_curl_url(origin_text);
  if (!origin) return false;
  const std::string origin_url = curl_url_part(origin.get(), CURLUPART_URL, CURLU_NO_DEFAULT_PORT);
  first_origin_ = curl_url_origin(origin.get());
  // The object asked for is where relative Locations are resolved from.
  current_url_.reset(curl_library()->url_dup(origin.get()));
  if (!current_url_) return false;
  const std::string base = origin_url.substr(0, origin_url.size() - 1) + url.object_name;
  curl_library()->url_set(current_url_.get(), CURLUPART_URL, base.c_str(), 0);  // keeps the origin if refused
  // Through a proxy, plain HTTP sends the absolute URL as the target; otherwise the target is the
  // object name alone.
  const std::string target = proxied_ && !secure_ ? base : url.object_name;
  return !origin_url.empty() && curl_.set(CURLOPT_URL, origin_url.c_str()) &&
         curl_.set(CURLOPT_REQUEST_TARGET, target.c_str());
}

bool WinHttpTransfer::open_request(const std::string& verb) {
  verb_ = verb;
  // No CURLOPT_NOBODY for HEAD: libcurl would then send no body, and the body goes with every verb.
  // The answer's end is found in on_header instead.
  return curl_.set(CURLOPT_CUSTOMREQUEST, verb.c_str());
}

bool WinHttpTransfer::set_timeouts(long milliseconds) {
  idle_limit_ = std::chrono::milliseconds(milliseconds);
  return curl_.set(CURLOPT_CONNECTTIMEOUT_MS, milliseconds);
}

bool WinHttpTransfer::set_server_credentials(const GbkText& user, const GbkText& password) {
  return curl_.set(CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC)) &&
         curl_.set(CURLOPT_USERNAME, user.c_str()) && curl_.set(CURLOPT_PASSWORD, password.c_str());
}

bool WinHttpTransfer::set_proxy_credentials(const GbkText& user, const GbkText& password) {
  return curl_.set(CURLOPT_PROXYAUTH, static_cast<long>(CURLAUTH_BASIC)) &&
         curl_.set(CURLOPT_PROXYUSERNAME, user.c_str()) && curl_.set(CURLOPT_PROXYPASSWORD, password.c_str());
}

bool WinHttpTransfer::disable_redirects() {
  follow_ = false;
  return true;
}

bool WinHttpTransfer::set_headers(const GbkText& block) {
  // libcurl adds these headers itself; a bare "name:" line makes it send none, so only the
  // caller's own lines for them go out.
  static constexpr std::array<std::string_view, 3> curl_defaults = {"accept", "content-type", "expect"};
  const auto lines = winhttp_header_lines(block);
  if (!lines) return false;
  std::array<bool, curl_defaults.size()> named{};
  for (const GbkText& line : *lines) {
    if (!headers_.append(escaped_controls(as_curl_header(line)))) return false;
    const GbkText name = winhttp_header_name(line).value_or(GbkText());
    for (std::size_t i = 0; i < curl_defaults.size(); ++i) named[i] = named[i] || name == curl_defaults[i];
  }
  for (std::size_t i = 0; i < curl_defaults.size(); ++i) {
    if (!named[i] && !headers_.append(std::string(curl_defaults[i]) + ":")) return false;
  }
  return curl_.set(CURLOPT_HTTPHEADER, headers_.for_origin(true));
}

bool WinHttpTransfer::set_body(const GbkText& body) {
  // With no body, only POST and PUT still set a zero length. libcurl does not copy POSTFIELDS, so
  // the text must stay alive until exchange ends.
  if (body.empty() && verb_ != "POST" && verb_ != "PUT") return true;
  return curl_.set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size())) &&
         curl_.set(CURLOPT_POSTFIELDS, body.data());
}

WinHttpTransfer::Outcome WinHttpTransfer::exchange() {
  for (;;) {
    const CURLcode code = perform_hop();
    // A failure before a complete final head fails the call. It is a send failure only on the
    // first hop when the request did not leave whole, for instance a refused connection with
    // request size 0; otherwise it is a receive failure.
    if (code != CURLE_OK && !head_.complete()) {
      return hops_ == 0 && !request_left_whole(code) ? Outcome::send_failed : Outcome::receive_failed;
    }
    // A failure after the head means a broken body, unless on_header ended a HEAD answer by
    // returning 0.
    response_.read_failed = code != CURLE_OK && !ended_after_head_;
    bool too_many = false;
    if (response_.read_failed || !follow_redirect(too_many)) {
      // Passing max_redirects reports a receive failure; any other stop returns the last answer as
      // it came.
      return too_many ? Outcome::receive_failed : Outcome::answered;
    }
  }
}

CURLcode WinHttpTransfer::perform_hop() {
  response_ = {};
  head_.clear();
  ended_after_head_ = false;
  moved_ = 0;
  upload_unfinished_ = false;
  last_activity_ = std::chrono::steady_clock::now();
  // With the whole request's time spent, the hop is not performed and reports a time-out like any
  // failed perform.
  if (!deadline_.limit(curl_)) return CURLE_OPERATION_TIMEDOUT;
  return curl_.perform();
}

bool WinHttpTransfer::request_left_whole(CURLcode code) const {
  curl_off_t request_size = 0;
  curl_library()->easy_getinfo(curl_.get(), CURLINFO_REQUEST_SIZE, &request_size);
  // The request went out whole when there was no send error, the request size is positive and the
  // last progress call saw the upload finished.
  return code != CURLE_SEND_ERROR && request_size > 0 && !upload_unfinished_;
}

bool WinHttpTransfer::follow_redirect(bool& too_many) {
  const int status = head_.status();
  // Returns false and keeps this answer when redirects are off, the status is not followed, or the
  // Location is missing, unparsable or refused by may_redirect.
  if (!follow_ || !is_followed_redirect(status)) return false;
  const auto location = redirect_location(head_.block());
  const std::string next_url =
      location ? redirect_target(curl_url_part(current_url_.get(), CURLUPART_URL), *location) : std::string();
  if (next_url.empty()) return false;
  UrlHandle next = parsed_curl_url(next_url);
  if (!next) return false;
  if (!may_redirect(curl_url_part(current_url_.get(), CURLUPART_URL), next_url)) return false;
  // The count rises only after the new URL passed every check, so a refused Location never counts.
  if (++hops_ > max_redirects) {
    too_many = true;
    return false;
  }
  if (!redirect_keeps_body(status, verb_)) drop_body(verb_after_redirect(status, verb_));
  const bool first_origin = same_origin(next);
  // Server credentials are cleared on leaving the first origin and are not set again on a later
  // hop back to it.
  if (!first_origin) {
    curl_.set(CURLOPT_USERNAME, static_cast<char*>(nullptr));
    curl_.set(CURLOPT_PASSWORD, static_cast<char*>(nullptr));
  }
  // Each hop decides again whether the proxy serves the new scheme; an empty CURLOPT_PROXY turns
  // it off for that hop.
  const bool proxied = proxied_ && proxy_serves(secure_, next_url.starts_with("https:"));
  current_url_ = std::move(next);
  return curl_.set(CURLOPT_URL, next_url.c_str()) &&
         curl_.set(CURLOPT_REQUEST_TARGET, static_cast<char*>(nullptr)) &&
         curl_.set(CURLOPT_HTTPHEADER, headers_.for_origin(first_origin)) &&
         curl_.set(CURLOPT_PROXY, proxied ? proxy_url_.c_str() : "");
}

// From this hop on the request goes without a body, as GET or, for HEAD, as HEAD.
void WinHttpTransfer::drop_body(std::string_view verb) {
  verb_ = std::string(verb);
  // HTTPGET makes libcurl drop the body; CUSTOMREQUEST is reset to null for GET and stays HEAD
  // otherwise.
  curl_.set(CURLOPT_HTTPGET, 1L);
  curl_.set(CURLOPT_CUSTOMREQUEST, verb_ == "GET" ? nullptr : verb_.c_str());
}

bool WinHttpTransfer::same_origin(const UrlHandle& next) const {
  return curl_url_origin(next.get()) == first_origin_;
}

std::size_t WinHttpTransfer::on_header(char* data, std::size_t size, std::size_t count, void* self) {
  auto& transfer = *static_cast<WinHttpTransfer*>(self);
  const std::string_view line(data, size * count);
  transfer.last_activity_ = std::chrono::steady_clock::now();
  // Lines before the end of a final head, and any trailers, are kept in the ResponseHead and the
  // callback goes on.
  if (!transfer.head_.take(line)) return line.size();
  if (transfer.verb_ == "HEAD") {
    // An answer to HEAD has no body, whatever length it names: the exchange ends here.
    transfer.ended_after_head_ = true;
    // A return below the line's size makes libcurl abort with an error, which exchange excuses
    // through ended_after_head_.
    return 0;
  }
  curl_off_t length = -1;
  curl_library()->easy_getinfo(transfer.curl_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  // A larger Content-Length is not trusted for reserving memory ahead: the body could not grow that big.
  constexpr auto max_reserve = static_cast<curl_off_t>(max_response_body_bytes);
  // Room is reserved only for a known positive length, capped at max_response_body_bytes; -1 means
  // the length is unknown.
  if (length > 0)
    reserve_large(transfer.response_.body, static_cast<std::size_t>(std::min(length, max_reserve)));
  return line.size();
}

std::size_t WinHttpTransfer::on_body(char* data, std::size_t size, std::size_t count, void* self) {
  return append_to_byte_set(data, size, count, &static_cast<WinHttpTransfer*>(self)->response_.body);
}

int WinHttpTransfer::on_progress(void* self, curl_off_t, curl_off_t down_now, curl_off_t up_total,
                                 curl_off_t up_now) {
  auto& transfer = *static_cast<WinHttpTransfer*>(self);
  const auto now = std::chrono::steady_clock::now();
  // Set on every call, so request_left_whole sees whether the upload had finished when the hop
  // ended.
  transfer.upload_unfinished_ = up_now < up_total;
  if (down_now + up_now != transfer.moved_) {
    transfer.moved_ = down_now + up_now;
    transfer.last_activity_ = now;
  }
  // A hop with no byte moving in either direction, and no header line, for longer than idle_limit_
  // is aborted; a slow but steady peer is not.
  return now - transfer.last_activity_ > transfer.idle_limit_ ? 1 : 0;
}
