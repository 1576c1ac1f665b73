#pragma once

#include <string_view>

#include "platform/runtime/gbk_text.h"

// The bytes after the first ":" of a header line, with spaces trimmed at both
// ends (CR and LF stay); the empty text when there is no ":".
GbkText header_value_after_colon(std::string_view text);
