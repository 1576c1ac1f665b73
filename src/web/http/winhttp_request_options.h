#pragma once

#include "platform/runtime/byte_set.h"
#include "platform/runtime/gbk_text.h"
#include "platform/runtime/optional_arg.h"
#include "web/http/request_method.h"

// The optional arguments of http_request_winhttp, in their fixed order. An
// omitted input reads as 0, false or the empty text, except merge_received,
// which defaults to true. Outputs point at the caller's variables, which the
// call writes in place (cookies is both: it is sent, and receives the merged
// list); an omitted output is written to a variable nobody reads. Only the
// given-flags of cookies and merge_received change what the call does.
struct WinHttpRequestOptions {
  OptionalArg<int> method;                 // request_method_*; anything else GET
  OptionalArg<GbkText> body_text;          // sent as the body with every method
  OptionalArg<GbkText*> cookies;           // in/out: items name=value joined by "; "
  OptionalArg<GbkText*> received_cookies;  // out
  OptionalArg<GbkText> extra_headers;      // header lines separated by CR LF, none at the end
  OptionalArg<GbkText*> raw_headers;       // out
  OptionalArg<bool> no_redirect;
  OptionalArg<GbkText> server_user;  // Basic credentials, used only when both halves are non-empty
  OptionalArg<GbkText> server_password;
  OptionalArg<GbkText> proxy;       // "host:port"; empty: no proxy
  OptionalArg<GbkText> proxy_user;  // Basic credentials, used only when both halves are non-empty
  OptionalArg<GbkText> proxy_password;
  OptionalArg<int> timeout_seconds;   // above 0: seconds; otherwise 30
  OptionalArg<GbkText*> location;     // out
  OptionalArg<GbkText*> status_text;  // out: a failure text or the response's status
  OptionalArg<ByteSet*> body_bytes;   // out
  OptionalArg<bool> merge_received;   // omitted: true
};

// The one limit for resolving, connecting, sending and each wait for data, in milliseconds.
inline long winhttp_timeout_ms(const OptionalArg<int>& timeout_seconds) {
  return timeout_seconds.value > 0 ? static_cast<long>(timeout_seconds.value) * 1000 : 30000;
}
