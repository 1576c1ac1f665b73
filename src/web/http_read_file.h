#pragma once

#include "platform/runtime/byte_set.h"
#include "platform/runtime/gbk_text.h"

// How long a picture download may wait for the server: to connect, and for
// the next bytes of the answer once connected.
inline constexpr long http_read_connect_timeout_seconds = 30;
inline constexpr long http_read_receive_timeout_seconds = 30;

inline constexpr const char* http_read_user_agent = "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.0)";

// Reads a link with an HTTP/1.0 GET ("Accept: */*", no cached copy, redirects
// followed, certificates checked on https) and gives the response body whatever
// the status. The part of the link from "#" on is left out. An empty link, a
// scheme other than http or https, or a failed request gives the empty byte set.
// Blocks until the body has been read.
ByteSet http_read_file(const GbkText& link);
