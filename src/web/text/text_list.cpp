/*
 * List helpers over GBK texts. join_unique splits the text, keeps each part the first time it
 * occurs, tracked by a hash set, and rejoins the kept parts through join_texts.
 */
#include "web/text/text_list.h"

#include <algorithm>
#include <unordered_set>

#include "platform/runtime/text_commands.h"

int find_text_in_list(const std::vector<GbkText>& list, std::string_view text) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    // Turns the 0-based index into the 1-based one callers expect.
    if (list[i] == text) return static_cast<int>(i) + 1;
  }
  return -1;
}

GbkText join_unique(std::string_view text, std::string_view separator) {
  const std::vector<GbkText> parts = split_text(text, separator);
  std::unordered_set<std::string_view> seen;  // views into parts, which outlive it
  std::vector<GbkText> kept;
  for (const GbkText& part : parts) {
    // insert reports false for a part already seen, so only first occurrences are kept, in their
    // order.
    if (seen.insert(part).second) kept.push_back(part);
  }
  return join_texts(kept, separator);
}

GbkText join_texts(const std::vector<GbkText>& items, std::string_view separator) {
  GbkText joined;
  for (const GbkText& item : items) joined.append(item).append(separator);
  // Each item added its separator, so the last one is removed: "a", "b" with "; " gives "a; b; ",
  // then "a; b". std::min leaves an empty list empty.
  joined.resize(joined.size() - std::min(joined.size(), separator.size()));
  return joined;
}
