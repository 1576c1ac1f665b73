#pragma once

#include <string_view>
#include <vector>

#include "platform/runtime/gbk_text.h"

// Cookie items are "name=value" texts as they go into a Cookie header (the
// value may hold further "="); a cookie list is items separated by ";" on input
// and by "; " on output.

// The item up to its first "=" (the whole item without one), trimmed.
GbkText cookie_name(std::string_view item);

// True when some item has that name (bytes compared, case counts).
bool cookie_list_has_name(const std::vector<GbkText>& items, std::string_view name);

// Merges cookies just received (new_list) into the cookies to send
// (old_list): new items come first and replace old items of the same name,
// the other old items follow in their order, "name=deleted" items drop out,
// repeated items are dropped. Both lists are written back without spaces
// first; then old_list receives the merged list, which is also returned.
GbkText merge_cookies(GbkText& old_list, GbkText& new_list);
