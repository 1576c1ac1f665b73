#pragma once

#include <string_view>

#include "platform/runtime/gbk_text.h"
#include "platform/runtime/optional_arg.h"

// The bytes between the first left marker at or after start (default 1) and
// the next right marker after it; the empty text when either is missing. Each
// "#引号" in a marker stands for a double quote, so callers can write one in a
// marker. ignore_case (default false) folds ASCII letters only.
GbkText text_between(std::string_view text, std::string_view left_marker, std::string_view right_marker,
                     OptionalArg<int> start = {}, OptionalArg<bool> ignore_case = {});
