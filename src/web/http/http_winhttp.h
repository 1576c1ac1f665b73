#pragma once

#include "platform/runtime/gbk_text.h"
#include "platform/runtime/process_events.h"
#include "web/http/winhttp_request_options.h"

// One synchronous HTTP or HTTPS request with the behaviour of the WinHTTP
// client: the request line asks for the URL's object name, the header block is
// the caller's lines followed by the default lines they do not already name
// (a later line of a name already there replaces it), the body goes with every
// method, automatic cookies are off, redirects are followed unless no_redirect (never
// from https down to http; see WinHttpTransfer for what a hop takes along),
// certificates are checked, and one time-out bounds resolving, connecting and
// every wait for data.
//
// Returns the response body as text (see process_winhttp_response), or the
// empty text after a failure, which is reported only as a numbered text in
// status_text: 700 libcurl cannot start; 701 the URL cannot be split; 703 the
// host name cannot be used; 710 a header line is not "name: value"; 711 the
// request could not be sent (resolving, connecting, TLS, sending); 712 no
// answer came (time-out, connection closed, bad answer, more than ten
// redirects); 713 the body broke off, after which the answer is processed
// all the same. 702 and 704 to 709 stand for libcurl refusing a setting, which
// only happens when memory runs out.
//
// process_events runs once after each header line and after the charset step,
// then once for every set-up step the call went through, from the URL split to
// the response processing (1 to 9 passes by where it failed), before the
// handles close. A failed credential or redirect setting returns at once
// without any pass; so does a failed start of libcurl. Every output has been
// written before the first of these passes.
GbkText http_request_winhttp(const GbkText& url, const WinHttpRequestOptions& options = {},
                             const ProcessEvents& process_events = {});
