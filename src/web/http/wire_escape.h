#pragma once

#include <string_view>

#include "platform/runtime/gbk_text.h"

// The one rule by which a client keeps text from a link or an argument from
// splitting what it sends: each byte that could end or break a line is written
// as "%" and two capital hex digits instead. Every other byte, GBK bytes
// included, goes as it is.

// For a header line: bytes below 0x20 (CR, LF and tab among them) and 0x7F.
GbkText escaped_controls(std::string_view text);

// For a request target: those bytes and the space, which would split the
// request line.
GbkText escaped_for_request_target(std::string_view text);
