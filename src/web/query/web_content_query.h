#pragma once

#include <string_view>

#include "platform/runtime/gbk_text.h"
#include "platform/runtime/optional_arg.h"
#include "platform/runtime/process_events.h"

// The maker's content service. Its built-in host is a reserved name that never
// resolves, so that no real server is ever asked; the environment variable
// PAGE_MOCKUP_SERVICE, set to host[:port], puts a (test) service in its place.
inline constexpr std::string_view web_service_builtin_host = "api.lanzhou-recharge.invalid";
inline constexpr std::string_view web_service_host_variable = "PAGE_MOCKUP_SERVICE";

// The built-in host, or the environment's when set and not empty.
GbkText web_service_host();

// "http://<host>/web_api/query.php?type=<type>&title=<title>&page=1&num=100",
// the values as they are: GBK bytes, "&", "=", "#" and blanks unencoded, as the
// service expects them.
GbkText web_service_url(const GbkText& type, const GbkText& title);

// Asks the service for the content of that type and title: a plain GET through
// http_request_winhttp with its defaults, the answer decoded whole with
// decode_json_escapes, and then the text between its first `content":"` and
// the next double quote, or the whole decoded answer when the title is empty
// or left out. The empty text when the request fails or the marker is missing.
// process_events goes to the HTTP client, which runs it while it works.
GbkText query_web_content(const GbkText& type, const OptionalArg<GbkText>& title = {},
                          const ProcessEvents& process_events = {});
