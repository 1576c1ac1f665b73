#pragma once

#include "platform/runtime/gbk_text.h"

// The request header block of the WinHTTP client: the caller's extra header
// lines with CR LF, then each default line whose search text occurs nowhere in
// the block built so far (User-Agent, Accept, Accept-Encoding, Accept-Language
// and Cache-Control in any case, "Content-Type:" in exact case, and a Cookie
// line with the cookies when there are any). The block always ends with CR LF.
GbkText winhttp_header_block(const GbkText& extra_headers, const GbkText& cookies);
