#pragma once

#include <string_view>
#include <vector>

#include "platform/runtime/gbk_text.h"

// Index (from 1) of the first item whose bytes equal text; -1 when none does.
int find_text_in_list(const std::vector<GbkText>& list, std::string_view text);

// The parts of text between separators, each kept only the first time it
// occurs, joined again with the separator.
GbkText join_unique(std::string_view text, std::string_view separator);

// The items joined, each followed by separator, without the last separator.
GbkText join_texts(const std::vector<GbkText>& items, std::string_view separator);
