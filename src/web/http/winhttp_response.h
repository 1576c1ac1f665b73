#pragma once

#include "platform/runtime/byte_set.h"
#include "platform/runtime/gbk_text.h"
#include "platform/runtime/process_events.h"
#include "web/http/winhttp_request_options.h"
#include "web/regex/regex_object.h"

// What arrived for the final response of a WinHTTP-style request.
struct WinHttpResponse {
  ByteSet body;              // the bytes read, in order
  GbkText header_block;      // status line and header lines, each ending CR LF, then the blank line
  bool read_failed = false;  // the body broke off; body holds what came before
};

// Takes the response apart into the caller's outputs: status_text (the status
// line after its nine bytes of version and blank; "713 ..." first when the read
// broke off), raw_headers (every set-cookie spelled "Set-Cookie"),
// received_cookies (the name=value of each Set-Cookie line, "; " between them,
// merged into cookies when merge_received and cookies was given), location
// (the last Location line), body_bytes. Returns the body up to its first zero
// byte, converted to GBK from the charset that a meta tag in its first 1024
// bytes declares unless that is exactly "gbk" or "gb2312" (read_text_in_charset
// resolves the name). Calls process_events after
// each header line and after the charset step when the pattern search ran.
GbkText process_winhttp_response(WinHttpResponse response, const WinHttpRequestOptions& options,
                                 RegexObject& regex, const ProcessEvents& process_events);
