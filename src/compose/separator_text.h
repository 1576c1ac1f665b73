#pragma once

#include "platform/runtime/gbk_text.h"
#include "platform/runtime/optional_arg.h"

// The part of text before the first separator at or after start (a start of 0
// or less, or none, counts as 1); the empty text when there is no separator.
GbkText text_before_separator(const GbkText& text, const GbkText& separator, OptionalArg<int> start = {},
                              OptionalArg<bool> ignore_case = {});

// The part of text after the last separator lying wholly before start (none
// given: the whole text); the empty text when there is no such separator.
GbkText text_after_last_separator(const GbkText& text, const GbkText& separator, OptionalArg<int> start = {},
                                  OptionalArg<bool> ignore_case = {});
