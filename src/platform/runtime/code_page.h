#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/byte_set.h"
#include "platform/runtime/gbk_text.h"

// Code-page conversion over iconv. GBK here is code page 936 as Windows knows it
// (iconv's CP936). Each input unit that does not decode (a byte, or a UTF-16
// unit such as a lone surrogate) and each character the target cannot hold
// becomes one "?".

// Converts between any two charsets iconv knows; nullopt when either name is
// unknown to iconv.
std::optional<std::string> convert_charset(std::string_view bytes, const std::string& from,
                                           const std::string& to);

std::u16string gbk_to_utf16(std::string_view text);
GbkText utf16_to_gbk(std::u16string_view text);
std::string gbk_to_utf8(std::string_view text);
GbkText utf8_to_gbk(std::string_view text);

// The UTF-16LE bytes of the text followed by a two-byte terminator, which
// drop_terminator removes. The empty text gives an empty byte set.
ByteSet ansi_to_utf16(const GbkText& text, bool drop_terminator = false);

// Reads length / 2 UTF-16LE units (an odd last byte is ignored) and gives their
// GBK form up to the first zero byte.
GbkText utf16_to_ansi(const ByteSet& bytes);
