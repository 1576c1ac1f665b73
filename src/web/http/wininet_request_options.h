#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/runtime/byte_set.h"
#include "platform/runtime/gbk_text.h"
#include "platform/runtime/optional_arg.h"
#include "web/http/request_method.h"

// The optional arguments of http_request_wininet, in their fixed order. An
// omitted option acts as its empty or zero value, except merge_cookies, which
// is true unless given. Outputs and in/out options point at the caller's
// variables; an omitted one is filled all the same and dropped. Only two
// given-flags change what the call does: that of cookies (whatever its value,
// it turns the client's own cookie handling off and enables the merge) and that
// of merge_cookies.
struct WinInetRequestOptions {
  OptionalArg<int> method;                 // request_method_get, _post or _head; else GET
  OptionalArg<GbkText> body_text;          // the body when body_bytes is empty and the method is not GET
  OptionalArg<GbkText*> cookies;           // in/out: sent in a Cookie line; receives the merged list
  OptionalArg<GbkText*> received_cookies;  // out: name=value of each Set-Cookie line, "; " between
  OptionalArg<GbkText*> extra_headers;     // in/out: lines joined by CR LF; ends up holding the block sent
  OptionalArg<GbkText*> raw_headers;       // out: the response's header block, as a 5000-byte buffer holds it
  OptionalArg<bool> no_redirect;
  OptionalArg<ByteSet*> body_bytes;  // in/out: the body; filled from body_text first when empty
  OptionalArg<GbkText> proxy;        // "host:port"; empty: a direct connection
  OptionalArg<bool> merge_cookies;   // omitted: true; the merge runs only when cookies was given
};

// The request flags the client works out, by their platform values.
namespace wininet_flag {
inline constexpr std::uint32_t reload = 0x80000000;
inline constexpr std::uint32_t need_file = 0x00000010;
inline constexpr std::uint32_t no_cookies = 0x00080000;
inline constexpr std::uint32_t no_auto_redirect = 0x00200000;
inline constexpr std::uint32_t secure = 0x00800000;
inline constexpr std::uint32_t ignore_redirect_to_https = 0x00004000;
}  // namespace wininet_flag

inline constexpr std::string_view wininet_default_agent =
    "Mozilla/4.0 (compatible; MSIE 9.0; Windows NT 6.1)";

// The header buffer's size: a block that does not fit with its terminating
// zero is not read, and the output keeps this many spaces.
inline constexpr std::size_t wininet_header_buffer_size = 5000;

// The client sets no time-outs of its own; this stands for the platform's
// default: the longest wait for a connection or for the next byte.
inline constexpr std::chrono::seconds wininet_idle_timeout{60};
