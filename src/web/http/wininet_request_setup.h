#pragma once

#include <cstdint>
#include <string_view>

#include "platform/runtime/gbk_text.h"
#include "web/http/wininet_request_options.h"

// The parts of a WinINet-style request that are worked out before anything
// goes on the wire.

// "GET", "POST" or "HEAD" for the methods 0, 1 and 2; any other value gives "GET".
std::string_view wininet_verb(const OptionalArg<int>& method);

// True when the URL's first eight bytes, lower-cased, are "https://".
bool wininet_url_is_secure(std::string_view url);

// reload and need_file; no_cookies when cookies was given (whatever its value);
// no_auto_redirect when asked; secure for an https URL, else
// ignore_redirect_to_https.
std::uint32_t wininet_request_flags(std::string_view url, const WinInetRequestOptions& options);

// The agent: the value of the caller's "User-Agent:" line when the extra
// headers hold one in any case, else the default agent.
GbkText wininet_agent(std::string_view extra_headers);

// Completes the caller's header block in place: Accept, Referer (the URL),
// Accept-Language and Content-Type lines unless the block already names them
// (exact case), then the cookies, with "Cookie: " in front unless they hold
// "Cookie:" themselves. Lines are joined by CR LF; none ends the block. The URL
// and the cookies go in with their control bytes escaped (escaped_controls),
// so that neither can add a line of its own.
void complete_wininet_header_block(GbkText& block, std::string_view url, std::string_view cookies);

// The raw-headers output as the platform's 5000-byte buffer leaves it: the
// block up to any zero byte when it fits with its terminating zero; 5000
// spaces when it does not, or when no response came at all.
GbkText wininet_raw_headers(std::string_view header_block);
