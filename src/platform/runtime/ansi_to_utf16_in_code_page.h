#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/byte_set.h"
#include "platform/runtime/gbk_text.h"
#include "platform/runtime/optional_arg.h"

// The iconv name of a Windows code page: "CP<n>", with 0 (the system's ANSI
// code page, here 936) and 65001 (UTF-8) named as iconv knows them.
std::string iconv_name_for_code_page(std::int32_t code_page);

// The UTF-16LE form of the text read in the code page (936 when not given),
// its zero terminator included, so the result is never empty: the empty text,
// and a text or code page that cannot be converted, give two zero bytes. Like
// a terminated string, the text ends at its first zero byte.
ByteSet ansi_to_utf16_in_code_page(const GbkText& text, OptionalArg<std::int32_t> code_page = {});
