#pragma once

#include <chrono>

#include "platform/runtime/byte_set.h"
#include "platform/runtime/gbk_text.h"

// How long a picture download may wait for the server: to connect, and for
// each next byte of the answer once connected. The whole download is bound by
// whole_request_limit as well.
inline constexpr std::chrono::milliseconds http_read_wait_limit = std::chrono::seconds(30);

inline constexpr const char* http_read_user_agent = "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.0)";

// Reads a link with an HTTP/1.0 GET ("Accept: */*", no cached copy, redirects
// followed up to ten, never from https down to http, certificates checked on
// https, no proxy whatever the environment says) and gives the response body
// whatever the status. The part of the link from "#" on is left out; blanks
// and control bytes go out escaped (escaped_for_request_target). An empty
// link, a scheme other than http or https, a link whose authority holds "@",
// or a failed request gives the empty byte set. Blocks until the body has been
// read.
ByteSet http_read_file(const GbkText& link);
