#include "web/http_wininet.h"

#include <memory>
#include <optional>
#include <string>

#include "platform/runtime/optional_arg.h"
#include "platform/runtime/text_commands.h"
#include "web/cookie_list.h"
#include "web/curl_handle.h"
#include "web/set_cookie_header.h"
#include "web/url_parts.h"
#include "web/wininet_request_setup.h"

namespace {

struct UrlCleanup {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using CurlUrl = std::unique_ptr<CURLU, UrlCleanup>;

// Where the connection and the request go: the origin from the URL's host and
// port, then its path. nullopt when that cannot make a request (no host, a host
// that is no host name, a URL that does not parse); the platform refuses to
// open the connection or the request then.
std::optional<std::string> request_url(const GbkText& url, bool secure) {
  const GbkText host = url_host(url);
  if (host.empty()) return std::nullopt;
  auto port = static_cast<std::uint16_t>(url_port(url));  // the platform's port number is 16 bits wide
  if (port == 0) port = secure ? 443 : 80;
  CurlUrl parts(curl_url());
  if (!parts || curl_url_set(parts.get(), CURLUPART_SCHEME, secure ? "https" : "http", 0) != CURLUE_OK ||
      curl_url_set(parts.get(), CURLUPART_HOST, host.c_str(), 0) != CURLUE_OK ||
      curl_url_set(parts.get(), CURLUPART_PORT, std::to_string(port).c_str(), 0) != CURLUE_OK) {
    return std::nullopt;
  }
  const std::string whole =
      std::string(secure ? "https://" : "http://") + host + ":" + std::to_string(port) + url_path(url);
  if (curl_url_set(parts.get(), CURLUPART_URL, whole.c_str(), CURLU_PATH_AS_IS) != CURLUE_OK)
    return std::nullopt;
  return whole;
}

struct Received {
  ByteSet body;
  GbkText header_block;  // the last response's, status line to blank line
  // A HEAD that carries a body goes out the way a POST does, and libcurl would
  // then wait for a response body that never comes: the transfer ends as soon
  // as the final response's head is in.
  bool end_after_final_head = false;
  bool redirects_followed = true;
};

// Whether the head just completed is the last one: not an interim answer, and
// not a redirect that is about to be followed.
bool is_final_head(const Received& received) {
  const GbkText& block = received.header_block;
  const std::size_t space = block.find(' ');
  const int status = space == GbkText::npos ? 0 : to_integer(std::string_view(block).substr(space + 1, 3));
  const bool redirect = status >= 300 && status < 400 && find_text(block, "\r\nLocation:", 1, true) != -1;
  return status >= 200 && !(redirect && received.redirects_followed);
}

// Keeps the header lines of the last response only: a redirect's or an interim
// response's lines are dropped when the next status line arrives.
std::size_t keep_final_header_lines(char* data, std::size_t size, std::size_t count, void* user) {
  auto& received = *static_cast<Received*>(user);
  const std::string_view line(data, size * count);
  if (line.starts_with("HTTP/")) received.header_block.clear();
  received.header_block.append(line);
  if (received.end_after_final_head && line == "\r\n" && is_final_head(received))
    return 0;  // ends the transfer
  return size * count;
}

class WinInetTransfer {
 public:
  bool valid() const { return curl_.valid(); }

  // Sends the request and reads whatever comes; a failure along the way leaves
  // what arrived before it (nothing, when the send failed).
  Received run(const std::string& url, std::string_view verb, std::uint32_t flags, const GbkText& agent,
               const GbkText& header_block, const ByteSet& body, const GbkText& proxy) {
    Received received;
    if (set_up(url, flags, agent, proxy, received) && set_headers(header_block) &&
        set_method(verb, body, received)) {
      curl_.perform();
    }
    return received;
  }

 private:
  bool set_up(const std::string& url, std::uint32_t flags, const GbkText& agent, const GbkText& proxy,
              Received& received) {
    using std::chrono::milliseconds;
    const bool follow = (flags & wininet_flag::no_auto_redirect) == 0;
    received.redirects_followed = follow;
    const bool secure = (flags & wininet_flag::secure) != 0;
    // No proxy of the environment either: the request is direct unless the caller names one.
    const std::string proxy_url = proxy.empty() ? std::string() : "http://" + proxy;
    return use_checked_tls(curl_) && curl_.set(CURLOPT_NOSIGNAL, 1L) && curl_.set(CURLOPT_URL, url.c_str()) &&
           curl_.set(CURLOPT_PATH_AS_IS, 1L) && curl_.set(CURLOPT_PROTOCOLS_STR, "http,https") &&
           curl_.set(CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1)) &&
           curl_.set(CURLOPT_USERAGENT, agent.c_str()) && curl_.set(CURLOPT_PROXY, proxy_url.c_str()) &&
           curl_.set(CURLOPT_FOLLOWLOCATION, follow ? 1L : 0L) &&
           curl_.set(CURLOPT_MAXREDIRS, wininet_redirect_limit) &&
           // Down from https to http the platform does not follow; up from http it does.
           curl_.set(CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https") &&
           ((flags & wininet_flag::no_cookies) != 0 || curl_.set(CURLOPT_COOKIEFILE, "")) &&
           curl_.set(CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(milliseconds(wininet_connect_timeout).count())) &&
           curl_.set(CURLOPT_LOW_SPEED_LIMIT, 1L) &&
           curl_.set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(wininet_idle_timeout.count())) &&
           curl_.set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L) &&
           curl_.set(CURLOPT_HEADERFUNCTION, keep_final_header_lines) &&
           curl_.set(CURLOPT_HEADERDATA, &received) && curl_.set(CURLOPT_WRITEFUNCTION, append_to_byte_set) &&
           curl_.set(CURLOPT_WRITEDATA, &received.body);
  }

  // The block's lines go out as they are, after the request line and the host;
  // "Expect:" keeps libcurl from adding an Expect line the platform never sends.
  bool set_headers(const GbkText& header_block) {
    for (const GbkText& line : split_text(header_block, "\r\n")) {
      if (!line.empty() && !headers_.append(line)) return false;
    }
    return headers_.append("Expect:") && curl_.set(CURLOPT_HTTPHEADER, headers_.get());
  }

  // GET sends no body. POST sends its body, an empty one as length 0, and so
  // does a HEAD that has one; a HEAD without one is a plain HEAD.
  bool set_method(std::string_view verb, const ByteSet& body, Received& received) {
    if (verb == "GET") return curl_.set(CURLOPT_HTTPGET, 1L);
    if (verb == "HEAD" && body.empty()) return curl_.set(CURLOPT_NOBODY, 1L);
    received.end_after_final_head = verb == "HEAD";
    const char* bytes = body.empty() ? "" : reinterpret_cast<const char*>(body.data());
    return curl_.set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size())) &&
           curl_.set(CURLOPT_POSTFIELDS, bytes) &&
           curl_.set(CURLOPT_CUSTOMREQUEST, std::string(verb).c_str());
  }

  CurlEasy curl_;
  CurlHeaderList headers_;
};

}  // namespace

ByteSet http_request_wininet(const GbkText& url, const WinInetRequestOptions& options) {
  GbkText spare_block, spare_raw, spare_received, spare_cookies;
  ByteSet spare_body;
  GbkText& block = output_of(options.extra_headers, spare_block);
  GbkText& raw_headers = output_of(options.raw_headers, spare_raw);
  GbkText& received = output_of(options.received_cookies, spare_received);
  GbkText& cookies = output_of(options.cookies, spare_cookies);
  ByteSet& body_bytes = output_of(options.body_bytes, spare_body);
  const bool cookies_given = options.cookies.given && options.cookies.value != nullptr;
  const std::uint32_t flags = wininet_request_flags(url, options);
  const GbkText agent = wininet_agent(block);

  WinInetTransfer transfer;
  if (!transfer.valid()) return {};
  const std::optional<std::string> target = request_url(url, wininet_url_is_secure(url));
  if (!target) return {};

  complete_wininet_header_block(block, url, cookies);
  const std::string_view verb = wininet_verb(options.method);
  if (verb != "GET" && body_bytes.empty()) body_bytes = to_byte_set(options.body_text.value);
  Received response = transfer.run(*target, verb, flags, agent, block, body_bytes, options.proxy.value);

  raw_headers = normalise_set_cookie_names(wininet_raw_headers(response.header_block));
  received = received_cookies_of(raw_headers);
  if (options.merge_cookies.value_or(true) && cookies_given) received = merge_cookies(cookies, received);
  return std::move(response.body);
}
