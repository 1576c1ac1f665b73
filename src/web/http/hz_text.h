#pragma once

#include <string_view>

#include "platform/runtime/gbk_text.h"

// HZ (the 7-bit form of GB2312 that mail and early web pages used) read into
// GBK. "~{" switches to two-byte mode, where each pair of bytes is a GB2312
// character with the high bits cleared; "~}" switches back; "~~" is a
// tilde and "~" before a line feed joins the lines, both in one-byte mode. A
// byte that fits neither mode becomes "?"; ASCII controls pass in both.
GbkText hz_to_gbk(std::string_view bytes);
