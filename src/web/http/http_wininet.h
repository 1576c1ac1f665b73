#pragma once

#include <cstddef>

#include "platform/runtime/byte_set.h"
#include "platform/runtime/gbk_text.h"
#include "web/http/wininet_request_options.h"

// One synchronous HTTP or HTTPS request with the behaviour of the WinINet
// client, returning every byte of the response body (no charset conversion,
// no status check: an error page's body comes back like any other).
//
// The connection goes to url_host and url_port of the URL (port 0 meaning the
// scheme's default), and the request line asks for url_path byte for byte,
// only blanks and control bytes escaped (escaped_for_request_target); https
// when the URL begins with "https://" in any case. The caller's extra headers
// are completed in place into the block that is sent (see
// complete_wininet_header_block), and no line of it can carry a control byte
// (escaped_controls); POST and HEAD send body_bytes, taken from body_text when
// empty, and an answer to HEAD is never waited on for a body. Redirects are
// followed unless no_redirect, as redirect_rule.h says; at a hop to another
// origin the caller's cookies and credential lines stay behind
// (OriginHeaderLists). Certificates are checked. Without cookies of the
// caller's, the process's cookie store applies (wininet_cookie_store.h); with
// them, only they are sent. The block's Cookie lines and the store's cookies
// go out as one Cookie line.
// The proxy serves every scheme for an https URL and http alone for an http
// URL; the environment's proxy settings are never read. No time-outs of the
// caller's: each wait may last wininet_idle_timeout, the whole request
// whole_request_limit.
//
// Afterwards raw_headers holds the final response's header block, read by
// the rule of ResponseHead, as the 5000-byte buffer would (5000 spaces when it
// does not fit), with every set-cookie spelled "Set-Cookie"; received_cookies the cookies it sets, merged
// into cookies when they were given and merge_cookies is not false.
//
// When the host is empty, the authority holds "@" (url_has_user_info) or the
// URL cannot make a request otherwise, the result is empty and no output is
// touched.
ByteSet http_request_wininet(const GbkText& url, const WinInetRequestOptions& options = {});

// The same, with the body read up to max_body_bytes at most (never past the
// 256 MB of every response): a body that goes on past them ends the transfer
// there, and the result holds its first max_body_bytes bytes. A caller asks for
// one byte more than it takes to tell a body that is too long.
ByteSet http_request_wininet(const GbkText& url, const WinInetRequestOptions& options,
                             std::size_t max_body_bytes);
