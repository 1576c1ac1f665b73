#include "web/http/http_wininet.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "platform/runtime/optional_arg.h"
#include "platform/runtime/text_commands.h"
#include "web/http/curl_handle.h"
#include "web/http/origin_header_lists.h"
#include "web/http/proxy_scope.h"
#include "web/http/redirect_rule.h"
#include "web/http/response_head.h"
#include "web/http/transfer_time_limits.h"
#include "web/http/wininet_cookie_store.h"
#include "web/http/wininet_request_setup.h"
#include "web/http/wire_escape.h"
#include "web/text/cookie_list.h"
#include "web/text/set_cookie_header.h"
#include "web/text/url_parts.h"

namespace {

// Scheme, host and port of an absolute URL; the empty text when it does not parse.
std::string origin_of(const std::string& url) {
  CurlUrl parts = parsed_curl_url(url);
  if (!parts) return {};
  return curl_url_origin(parts.get());
}

// The first request of a call. The object (url_path) goes into the request
// line byte for byte, only its blanks and control bytes escaped; libcurl is
// given the URL it connects to, which is also where a relative Location is
// resolved from.
struct FirstHop {
  std::string url;              // what libcurl parses: the URL's host and port, then the object
  std::string target;           // the object, for a direct request or through a tunnel
  std::string absolute_target;  // the object with scheme, host and port, for a plain request through a proxy
};

// nullopt when the URL cannot make a request (no host, a host that is no host
// name); the platform refuses to open the connection or the request then.
std::optional<FirstHop> first_hop(const GbkText& url, bool secure) {
  const GbkText host = url_host(url);
  if (host.empty()) return std::nullopt;
  const std::uint16_t default_port = secure ? 443 : 80;
  auto port = static_cast<std::uint16_t>(url_port(url));  // the platform's port number is 16 bits wide
  if (port == 0) port = default_port;
  const std::string scheme = secure ? "https://" : "http://";
  const std::string origin = scheme + host + ":" + std::to_string(port);
  // Parsed as a whole, so that libcurl checks the host name as in any URL.
  CurlUrl parts = parsed_curl_url(origin + "/");
  if (!parts) return std::nullopt;
  FirstHop hop;
  hop.target = escaped_for_request_target(url_path(url));
  hop.url = origin + hop.target;
  // An object that is no URL path ("?x" after the host, say) resolves Locations from the root.
  if (curl_library()->url_set(parts.get(), CURLUPART_URL, hop.url.c_str(), CURLU_PATH_AS_IS) != CURLUE_OK)
    hop.url = origin + "/";
  hop.absolute_target = scheme + host + (port == default_port ? "" : ":" + std::to_string(port)) + hop.target;
  return hop;
}

struct Received {
  ByteSet body;
  ResponseHead head;  // the last response's
  TransferWatch* watch = nullptr;
  // A HEAD that carries a body goes out the way a POST does, and libcurl would
  // then wait for a response body that never comes: the transfer ends as soon
  // as a head is in, a redirect's too.
  bool end_after_head = false;
};

std::size_t keep_head_lines(char* data, std::size_t size, std::size_t count, void* user) {
  auto& received = *static_cast<Received*>(user);
  received.watch->note_activity();
  const bool ended = received.head.take(std::string_view(data, size * count));
  if (ended && received.end_after_head) return 0;  // ends the transfer
  return size * count;
}

// What one call sends, worked out before the transfer starts.
struct WinInetRequest {
  FirstHop first;
  std::string_view verb;
  std::uint32_t flags = 0;
  GbkText agent;
  GbkText header_block;
  const ByteSet* body = nullptr;
  GbkText proxy;
  std::size_t max_body_bytes = max_response_body_bytes;
};

class WinInetTransfer {
 public:
  WinInetTransfer() : watch_(wininet_idle_timeout) { received_.watch = &watch_; }
  WinInetTransfer(const WinInetTransfer&) = delete;
  WinInetTransfer& operator=(const WinInetTransfer&) = delete;

  bool valid() const { return curl_.valid(); }

  // Sends the request and reads whatever comes; a failure along the way leaves
  // what arrived before it (nothing, when the send failed).
  Received run(const WinInetRequest& request) {
    request_ = &request;
    verb_ = request.verb;
    if (set_up() && set_headers() && set_method(request.verb, true) && aim(request.first.url, true))
      follow_chain();
    return std::move(received_);
  }

 private:
  bool set_up();
  bool set_headers();
  bool set_method(std::string_view verb, bool with_body);
  bool aim(const std::string& url, bool first);
  void follow_chain();
  std::string next_hop() const;

  CurlEasy curl_;
  TransferWatch watch_;
  OriginHeaderLists headers_;
  std::string cookie_value_;  // the block's Cookie lines as one value, for the first origin only
  const WinInetRequest* request_ = nullptr;
  LimitedBody body_;
  std::string_view verb_;
  std::string url_;
  std::string first_origin_;
  Received received_;
};

bool WinInetTransfer::set_up() {
  const std::uint32_t flags = request_->flags;
  body_ = {&received_.body, request_->max_body_bytes};
  // Without cookies of the caller's, the process's store applies.
  const bool store_applies = (flags & wininet_flag::no_cookies) == 0;
  return use_checked_tls(curl_) && curl_.set(CURLOPT_NOSIGNAL, 1L) && curl_.set(CURLOPT_PATH_AS_IS, 1L) &&
         curl_.set(CURLOPT_PROTOCOLS_STR, "http,https") &&
         curl_.set(CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1)) &&
         curl_.set(CURLOPT_USERAGENT, escaped_controls(request_->agent).c_str()) &&
         curl_.set(CURLOPT_FOLLOWLOCATION, 0L) && (!store_applies || use_wininet_cookie_store(curl_)) &&
         watch_.watch(curl_) && curl_.set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L) &&
         curl_.set(CURLOPT_HEADERFUNCTION, keep_head_lines) && curl_.set(CURLOPT_HEADERDATA, &received_) &&
         curl_.set(CURLOPT_WRITEFUNCTION, append_to_limited_body) && curl_.set(CURLOPT_WRITEDATA, &body_);
}

// The block's lines go out as they are, after the request line and the host,
// each with its control bytes escaped; "Expect:" keeps libcurl from adding an
// Expect line the platform never sends. Cookie lines go to libcurl's cookie
// option instead, so that they and the store's cookies make one Cookie line.
// The caller's credentials and cookies stay with the origin they were meant
// for (OriginHeaderLists).
bool WinInetTransfer::set_headers() {
  for (const GbkText& line : split_text(request_->header_block, "\r\n")) {
    if (line.empty()) continue;
    const GbkText sent = escaped_controls(line);
    if (to_lower_case(text_left(sent, 7)) == "cookie:") {
      cookie_value_ += (cookie_value_.empty() ? "" : "; ") + trim_text(std::string_view(sent).substr(7));
    } else if (!headers_.append(sent)) {
      return false;
    }
  }
  return headers_.append("Expect:");
}

// GET sends no body. POST sends its body, an empty one as length 0, and so
// does a HEAD that has one; a HEAD without one is a plain HEAD. with_body
// false: the body stays behind (a redirect's next hop).
bool WinInetTransfer::set_method(std::string_view verb, bool with_body) {
  const ByteSet& body = *request_->body;
  received_.end_after_head = false;
  if (verb == "GET")
    return curl_.set(CURLOPT_CUSTOMREQUEST, static_cast<char*>(nullptr)) && curl_.set(CURLOPT_HTTPGET, 1L);
  if (verb == "HEAD" && (body.empty() || !with_body))
    return curl_.set(CURLOPT_CUSTOMREQUEST, static_cast<char*>(nullptr)) && curl_.set(CURLOPT_NOBODY, 1L);
  received_.end_after_head = verb == "HEAD";
  const char* bytes = body.empty() ? "" : reinterpret_cast<const char*>(body.data());
  return curl_.set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size())) &&
         curl_.set(CURLOPT_POSTFIELDS, bytes) && curl_.set(CURLOPT_CUSTOMREQUEST, std::string(verb).c_str());
}

// Points the handle at the next hop. The proxy the caller names serves every
// scheme when the first URL is https; for an http URL it is a proxy for http
// only, and an https hop goes direct. The first hop asks for the object
// exactly; later hops for where Location pointed, as libcurl writes it.
bool WinInetTransfer::aim(const std::string& url, bool first) {
  const bool secure = url.starts_with("https:");
  const bool first_secure = (request_->flags & wininet_flag::secure) != 0;
  const bool proxied = !request_->proxy.empty() && proxy_serves(first_secure, secure);
  const std::string proxy = proxied ? "http://" + request_->proxy : std::string();
  url_ = url;
  if (first) first_origin_ = origin_of(url);
  const bool first_origin = origin_of(url) == first_origin_;
  const char* cookies = first_origin && !cookie_value_.empty() ? cookie_value_.c_str() : nullptr;
  const FirstHop& hop = request_->first;
  const char* target = !first               ? nullptr
                       : proxied && !secure ? hop.absolute_target.c_str()
                                            : hop.target.c_str();
  return curl_.set(CURLOPT_URL, url.c_str()) && curl_.set(CURLOPT_REQUEST_TARGET, target) &&
         // The empty proxy name also keeps libcurl from reading the environment's proxy settings.
         curl_.set(CURLOPT_PROXY, proxy.c_str()) &&
         curl_.set(CURLOPT_HTTPHEADER, headers_.for_origin(first_origin)) &&
         curl_.set(CURLOPT_COOKIE, cookies);
}

// Redirects are followed here rather than by libcurl, which would send the
// first hop's request target to every hop. A redirect that may not be followed
// ends the call as a failed send: no body.
void WinInetTransfer::follow_chain() {
  for (int hop = 0;; ++hop) {
    received_.body.clear();
    received_.head.clear();
    if (!watch_.start_hop(curl_)) return;
    curl_.perform();
    const std::string next = next_hop();
    if (next.empty()) return;
    if (hop == max_redirects || !may_redirect(url_, next)) {
      received_.body.clear();
      return;
    }
    const int status = received_.head.status();
    const bool with_body = redirect_keeps_body(status, verb_);
    verb_ = verb_after_redirect(status, verb_);
    if (!set_method(verb_, with_body) || !aim(next, false)) return;
  }
}

// The URL a redirect to follow leads to; the empty text when there is none.
std::string WinInetTransfer::next_hop() const {
  const bool followed = (request_->flags & wininet_flag::no_auto_redirect) == 0;
  if (!followed || !is_followed_redirect(received_.head.status())) return {};
  const auto location = redirect_location(received_.head.block());
  return location ? redirect_target(url_, *location) : std::string();
}

}  // namespace

ByteSet http_request_wininet(const GbkText& url, const WinInetRequestOptions& options) {
  return http_request_wininet(url, options, max_response_body_bytes);
}

ByteSet http_request_wininet(const GbkText& url, const WinInetRequestOptions& options,
                             std::size_t max_body_bytes) {
  GbkText spare_block, spare_raw, spare_received, spare_cookies;
  ByteSet spare_body;
  GbkText& block = output_of(options.extra_headers, spare_block);
  GbkText& raw_headers = output_of(options.raw_headers, spare_raw);
  GbkText& received = output_of(options.received_cookies, spare_received);
  GbkText& cookies = output_of(options.cookies, spare_cookies);
  ByteSet& body_bytes = output_of(options.body_bytes, spare_body);
  const bool cookies_given = options.cookies.given && options.cookies.value != nullptr;

  if (url_has_user_info(url)) return {};
  WinInetTransfer transfer;
  if (!transfer.valid()) return {};
  std::optional<FirstHop> first = first_hop(url, wininet_url_is_secure(url));
  if (!first) return {};

  const std::string_view verb = wininet_verb(options.method);
  const std::uint32_t flags = wininet_request_flags(url, options);
  const GbkText agent = wininet_agent(block);
  complete_wininet_header_block(block, url, cookies);
  if (verb != "GET" && body_bytes.empty()) body_bytes = to_byte_set(options.body_text.value);
  const WinInetRequest request{std::move(*first),
                               verb,
                               flags,
                               agent,
                               block,
                               &body_bytes,
                               options.proxy.value,
                               std::min(max_body_bytes, max_response_body_bytes)};
  Received response = transfer.run(request);

  raw_headers = normalise_set_cookie_names(wininet_raw_headers(response.head.block()));
  received = received_cookies_of(raw_headers);
  if (options.merge_cookies.value_or(true) && cookies_given) received = merge_cookies(cookies, received);
  return std::move(response.body);
}
