#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "platform/runtime/gbk_text.h"
#include "web/http/curl_handle.h"
#include "web/http/origin_header_lists.h"
#include "web/http/response_head.h"
#include "web/http/transfer_time_limits.h"
#include "web/http/winhttp_response.h"
#include "web/http/winhttp_url.h"

// The libcurl side of one WinHTTP-style request, set up step by step in the
// order the client takes (session, connection, request, time-outs,
// credentials, redirects, headers, body) and then exchanged. Each set-up call
// returns false when libcurl refuses it, which apart from a host name it
// cannot use only happens when memory runs out.
//
// The request goes on the wire as the caller built it: the object name
// verbatim in the request line (absolute form through a proxy for http), the
// body with every verb (HEAD included), and the header block's lines as
// winhttp_header_lines adds or replaces them, their control bytes escaped
// (escaped_controls), with libcurl's own Accept, Content-Type and Expect lines
// held back unless the block names them. The response head is kept by the
// rule of ResponseHead. Redirects are followed here rather than by libcurl, so
// that the first request keeps its object name while later ones go where
// Location points, as redirect_rule.h says: at most ten, never from https to
// http (that answer is returned as it is), POST turned into GET on 301, 302
// and 303, no body after a 303. At a hop to another origin the credentials,
// the cookies and any Authorization or Proxy-Authorization line of the caller
// stay behind (OriginHeaderLists); an https hop of an http URL goes around
// the proxy (proxy_serves).
// Resolving and connecting are bounded by the time-out, and so is every wait
// in which no byte moves either way; the whole exchange, every hop, by a
// RequestDeadline.
class WinHttpTransfer {
 public:
  enum class Outcome { answered, send_failed, receive_failed };

  WinHttpTransfer();
  WinHttpTransfer(const WinHttpTransfer&) = delete;
  WinHttpTransfer& operator=(const WinHttpTransfer&) = delete;

  // "host:port" of an HTTP proxy, used for http and, for an https URL, (by CONNECT) https; empty: no proxy at
  // all.
  bool open_session(const GbkText& proxy);
  bool connect(const WinHttpUrl& url);
  bool open_request(const std::string& verb);
  bool set_timeouts(long milliseconds);
  bool set_server_credentials(const GbkText& user, const GbkText& password);
  bool set_proxy_credentials(const GbkText& user, const GbkText& password);
  bool disable_redirects();
  // False as well for a line that is no header ("name: value"), which could not be sent as it stands.
  bool set_headers(const GbkText& block);
  // The body must stay alive until exchange() returns.
  bool set_body(const GbkText& body);

  Outcome exchange();
  // The final response; meaningful after Outcome::answered.
  WinHttpResponse take_response() {
    response_.header_block = head_.take_block();
    return std::move(response_);
  }

 private:
  using UrlHandle = CurlUrl;

  static std::size_t on_header(char* data, std::size_t size, std::size_t count, void* self);
  static std::size_t on_body(char* data, std::size_t size, std::size_t count, void* self);
  static int on_progress(void* self, curl_off_t down_total, curl_off_t down_now, curl_off_t up_total,
                         curl_off_t up_now);

  CURLcode perform_hop();
  bool request_left_whole(CURLcode code) const;
  // Sets up the next request when the answer is a redirect to follow; false otherwise.
  bool follow_redirect(bool& too_many);
  bool same_origin(const UrlHandle& next) const;
  void drop_body(std::string_view verb);

  CurlEasy curl_;
  OriginHeaderLists headers_;
  UrlHandle current_url_;
  std::string first_origin_;  // scheme, host and port the credentials belong to
  bool secure_ = false;
  bool proxied_ = false;
  std::string proxy_url_;
  bool follow_ = true;
  std::string verb_ = "GET";
  int hops_ = 0;

  RequestDeadline deadline_;
  std::chrono::milliseconds idle_limit_{30000};
  std::chrono::steady_clock::time_point last_activity_;
  curl_off_t moved_ = 0;
  bool upload_unfinished_ = false;

  WinHttpResponse response_;  // the body and how its read ended; the head is kept in head_
  ResponseHead head_;
  bool ended_after_head_ = false;  // the header callback stopped libcurl on purpose
};
