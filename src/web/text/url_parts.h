#pragma once

#include <cstdint>
#include <string_view>

#include "platform/runtime/gbk_text.h"
#include "platform/runtime/optional_arg.h"

// The URL helpers know no user information: in "http://user:pw@host:81/p" the
// host is "user" (the bytes before the first ":"), the port 81 (after the
// last ":") and the path "/p". The clients refuse such a link before these
// results could send it anywhere (see url_has_user_info).

// The host of a URL, lower-cased: the bytes after "https://" or "http://" up
// to the next "/" (a URL without a scheme is read as http). root_domain_only
// keeps the last two labels; keep_port keeps a ":port" after the host. Both
// default to false.
GbkText url_host(std::string_view url, OptionalArg<bool> root_domain_only = {},
                 OptionalArg<bool> keep_port = {});

// The port named after the host, read as to_integer reads (0 when nothing
// follows the ":"); without one, 443 for https and 80 otherwise.
std::int32_t url_port(std::string_view url);

// The URL from the first "/" after its host to its end, query and fragment
// included, in the URL's own case; "/" when nothing follows the host. The host
// is looked for after the scheme's "://", so that a host found inside the
// scheme ("http://h/x") does not count.
GbkText url_path(std::string_view url);

// True when the URL's authority, the bytes after "://" (or from its start
// without one) up to the first "/", "?" or "#", holds an "@": user
// information, or a host that is not the one it seems to be.
bool url_has_user_info(std::string_view url);
