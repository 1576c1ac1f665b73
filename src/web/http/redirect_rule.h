#pragma once

#include <string_view>

// When the HTTP clients follow a redirect, and how the method changes on the
// way. All three clients take the same rule.

// Redirects a call follows before it gives up, as the platforms do.
inline constexpr int max_redirects = 10;

// 301, 302, 303, 307 and 308 are followed when they carry a Location.
bool is_followed_redirect(int status);

// Whether a request to from_url may go on to to_url (both absolute): only to
// http or https, never from https down to http (at any hop of a chain), and
// never to a link whose authority holds user information.
bool may_redirect(std::string_view from_url, std::string_view to_url);

// The verb of the next request: a 303 turns anything but HEAD into GET, a 301
// or 302 turns POST into GET; otherwise the verb stays.
std::string_view verb_after_redirect(int status, std::string_view verb);
