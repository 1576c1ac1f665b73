#pragma once

#include <optional>
#include <string_view>

#include "platform/runtime/gbk_text.h"

// Reading the cookies a response sets out of its raw header block, the way
// both HTTP clients do it.

// The block with every "Set-Cookie" in any mixture of case spelled "Set-Cookie".
GbkText normalise_set_cookie_names(std::string_view header_block);

// The cookie a header line sets, trimmed, when the line holds "Set-Cookie"
// (exact case, anywhere in it): with a ";" in the line, the text between the
// first "Set-Cookie:" and the next ";"; otherwise the line without any
// "Set-Cookie:". nullopt for any other line.
std::optional<GbkText> set_cookie_item(std::string_view line);

// The items of every Set-Cookie line of a normalised block, in order, joined
// by "; " (empty items included); the empty text when no line sets a cookie.
GbkText received_cookies_of(std::string_view header_block);
