/*
 * Takes a finished WinHTTP-style response apart into the caller's outputs. The header block gives
 * the status, the raw headers with Set-Cookie names normalised, the received cookies and the
 * Location. The body is then read as raw bytes, or converted when a meta tag in its first 1024
 * bytes names a charset other than gbk or gb2312. Outputs the caller omitted land in local spares.
 */
#include "web/http/winhttp_response.h"

#include <algorithm>
#include <optional>

#include "platform/runtime/code_page.h"
#include "platform/runtime/text_commands.h"
#include "web/http/large_buffer.h"
#include "web/http/text_stream_charset.h"
#include "web/http/winhttp_failure.h"
#include "web/text/com_scope.h"
#include "web/text/cookie_list.h"
#include "web/text/set_cookie_header.h"
#include "web/text/text_between.h"

namespace {

// Group 1 is the charset name after "charset=" and one optional non-word character such as a
// quote.
constexpr const char* charset_pattern = "<meta.+?charset=[^\\w]?([-\\w]+)";
constexpr int charset_window = 1024;

GbkText text_before_zero(std::string_view bytes) {
  // Without a zero byte, find gives npos and substr keeps everything.
  bytes = bytes.substr(0, bytes.find('\0'));
  GbkText text;
  reserve_large(text, bytes.size());
  text.assign(bytes);
  return text;
}

// The status line's text after "HTTP/1.1 ", up to its CR LF.
GbkText status_of(const GbkText& header_block) {
  const int end = find_text(header_block, "\r\n", 10);
  return end == -1 ? GbkText() : text_mid(header_block, 10, end - 10);
}

// Reads the lines of the header block into the outputs, one pass of events after each.
void take_header_lines(const GbkText& header_block, GbkText& received, GbkText& location,
                       const ProcessEvents& process_events) {
  for (const GbkText& line : split_text(header_block, "\r\n")) {
    if (std::optional<GbkText> item = set_cookie_item(line)) received += *item + "; ";
    // The first ten bytes are compared without regard to case; each Location line overwrites the
    // last, so the last one wins.
    if (line.size() >= 10 && to_lower_case(text_left(line, 10)) == "location: ") location = line.substr(10);
    if (process_events) process_events();
  }
  received = text_left(received, static_cast<int>(received.size()) - 2);
}

// The body read as text in the declared charset, in GBK.
GbkText text_in_charset(const ByteSet& body, const GbkText& charset) {
  return text_before_zero(read_text_in_charset(as_chars(body), charset));
}

}  // namespace

GbkText process_winhttp_response(WinHttpResponse response, const WinHttpRequestOptions& options,
                                 RegexObject& regex, const ProcessEvents& process_events) {
  GbkText spare_status, spare_raw, spare_received, spare_location;
  ByteSet spare_body;
  GbkText& status = output_of(options.status_text, spare_status);
  GbkText& raw_headers = output_of(options.raw_headers, spare_raw);
  GbkText& received = output_of(options.received_cookies, spare_received);
  GbkText& location = output_of(options.location, spare_location);
  ByteSet& body_bytes = output_of(options.body_bytes, spare_body);

  if (response.read_failed) status = winhttp_failure_text(WinHttpFailure::read);
  raw_headers = response.header_block;
  status = status_of(raw_headers);
  raw_headers = normalise_set_cookie_names(raw_headers);
  received.clear();
  take_header_lines(raw_headers, received, location, process_events);
  // A cookies argument that is given but null counts as not given, so nothing is merged.
  const bool cookies_given = options.cookies.given && options.cookies.value != nullptr;
  if (options.merge_received.value_or(true) && cookies_given) {
    received = merge_cookies(*options.cookies.value, received);
  }

  GbkText text = text_before_zero(as_chars(response.body));
  const ComScope com;
  const bool searched = regex.regex_execute(charset_pattern, text_left(text, charset_window));
  if (searched) {
    const GbkText charset = regex.regex_submatch_text(1, 1);
    // Only the exact-case "gbk" and "gb2312" keep the bytes as they are; "GBK" still goes through
    // the conversion.
    if (!charset.empty() && charset != "gbk" && charset != "gb2312") {
      // The conversion reads the whole body, not just the window searched, and cuts the result at
      // its first zero byte again.
      text = text_in_charset(response.body, charset);
    }
  }
  // The body goes out last, moved rather than copied; no handler runs in between to see the order.
  body_bytes = std::move(response.body);
  if (searched && process_events) process_events();
  return text;
}
