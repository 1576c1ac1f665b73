#pragma once

#include <optional>
#include <string>
#include <string_view>

// When the HTTP clients follow a redirect, where it leads, and how the method
// and body change on the way. All three clients take the same rule.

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

// Whether the body goes along to the next hop: not after a 303, nor where the
// verb changes; a 307 or 308 keeps it.
bool redirect_keeps_body(int status, std::string_view verb);

// Where a redirect points, as the curl program reads it: the value of the
// first Location line (name in any case) that has one, trimmed; an empty
// Location counts as none. nullopt when no line has a value: the answer is
// then no redirect to follow. (libcurl's CURLINFO_REDIRECT_URL keeps the same
// rule.) header_block: the head's lines, each ending CR LF.
std::optional<std::string> redirect_location(std::string_view header_block);

// The absolute URL that a Location value leads to from base_url, resolved as
// libcurl resolves a redirect (relative references, blanks allowed); the
// empty text when either cannot be parsed.
std::string redirect_target(const std::string& base_url, const std::string& location);
