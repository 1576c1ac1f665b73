#pragma once

#include <string_view>

#include "platform/runtime/gbk_text.h"

// A UTF-16 string handed back by a component (a decoded literal, a stream's
// text) as the system's zero-terminated GBK text: it ends at the first zero
// unit, and a unit GBK cannot hold, a lone surrogate half included, becomes "?".
GbkText wide_text_to_gbk(std::u16string_view text);
