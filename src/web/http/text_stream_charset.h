#pragma once

#include <string_view>

#include "platform/runtime/gbk_text.h"

// Bytes read as text in a charset that a page names, as the platform's text
// stream reads them, given in GBK (a character GBK lacks becomes "?").
//
// The name counts without regard to case and may be any label that browsers
// accept for a charset: the GB2312 family (gb2312, x-gbk, chinese, ...) reads
// as code page 936, "unicode" and "utf-16" as UTF-16LE, "x-sjis" as Shift_JIS,
// "ks_c_5601-1987" as code page 949, "hz-gb-2312" as HZ, "iso-8859-1" as
// windows-1252, and so on. A byte order mark of the charset read is skipped. A
// name the stream does not know cannot be set, so the stream reads in the
// charset it opened with, UTF-16LE.
GbkText read_text_in_charset(std::string_view bytes, std::string_view charset_name);
