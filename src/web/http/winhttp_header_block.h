#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/runtime/gbk_text.h"

// The request header block of the WinHTTP client: the caller's extra header
// lines with CR LF, then each default line whose search text occurs nowhere in
// the block built so far (User-Agent, Accept, Accept-Encoding, Accept-Language
// and Cache-Control in any case, "Content-Type:" in exact case, and a Cookie
// line with the cookies when there are any, their control bytes escaped as
// %XX). The block always ends with CR LF.
GbkText winhttp_header_block(const GbkText& extra_headers, const GbkText& cookies);

// The name of a header line ("name: value"), trimmed and in lower case;
// nullopt when the line is no header or holds a CR, LF or zero byte.
std::optional<GbkText> winhttp_header_name(std::string_view line);

// The lines a header block puts on a request, each adding its header or
// replacing the line already there of the same name (any case): the later
// line takes the earlier one's place, and a later line with an empty value
// removes it. nullopt when a line has no header name, so that it could not go
// on the wire as it stands. Empty lines are skipped.
std::optional<std::vector<GbkText>> winhttp_header_lines(const GbkText& block);
