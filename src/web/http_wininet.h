#pragma once

#include "platform/runtime/byte_set.h"
#include "platform/runtime/gbk_text.h"
#include "web/wininet_request_options.h"

// One synchronous HTTP or HTTPS request with the behaviour of the WinINet
// client, returning every byte of the response body (no charset conversion,
// no status check: an error page's body comes back like any other).
//
// The connection goes to url_host and url_port of the URL (port 0 meaning the
// scheme's default) and asks for url_path; https when the URL begins with
// "https://" in any case. The caller's extra headers are completed in place
// into the block that is sent (see complete_wininet_header_block); POST and
// HEAD send body_bytes, taken from body_text when empty. Redirects are followed
// unless no_redirect, never from https down to http; certificates are checked;
// cookies set along a redirect chain are sent on within the call unless the
// caller gave cookies. No time-outs of the caller's: the platform's
// (wininet_connect_timeout, wininet_idle_timeout) apply.
//
// Afterwards raw_headers holds the final response's header block as the
// 5000-byte buffer would (5000 spaces when it does not fit), with every
// set-cookie spelled "Set-Cookie"; received_cookies the cookies it sets, merged
// into cookies when they were given and merge_cookies is not false.
//
// When the host is empty or the URL cannot make a request, the result is empty
// and no output is touched.
ByteSet http_request_wininet(const GbkText& url, const WinInetRequestOptions& options = {});
