/*
 * List helpers over GBK texts. join_unique checks each part against the parts kept so far with
 * find_text_in_list, a linear scan, so n distinct parts take about n²/2 comparisons.
 */
#include "web/text_list.h"

#include <algorithm>

#include "platform/runtime/text_commands.h"

int find_text_in_list(const std::vector<GbkText>& list, std::string_view text) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i] == text) return static_cast<int>(i) + 1;
  }
  return -1;
}

GbkText join_unique(std::string_view text, std::string_view separator) {
  std::vector<GbkText> kept;
  for (GbkText& part : split_text(text, separator)) {
    // Moving is harmless here, since part belongs to the temporary result of split_text.
    if (find_text_in_list(kept, part) == -1) kept.push_back(std::move(part));
  }
  return join_texts(kept, separator);
}

GbkText join_texts(const std::vector<GbkText>& items, std::string_view separator) {
  GbkText joined;
  for (const GbkText& item : items) joined.append(item).append(separator);
  // Drops the separator after the last item; std::min leaves an empty list empty.
  joined.resize(joined.size() - std::min(joined.size(), separator.size()));
  return joined;
}
