#pragma once

#include <string_view>

#include "platform/runtime/gbk_text.h"

// "#引号" stands for a double quote in the texts callers write inside quotes of
// their own: the text helpers' markers and the regular-expression patterns.
inline constexpr std::string_view quote_marker_text = "#\xD2\xFD\xBA\xC5";

// The text with every quote marker turned into a double quote.
GbkText with_marked_quotes(std::string_view text);
