#include "web/text/cookie_list.h"

#include <algorithm>
#include <unordered_set>

#include "platform/runtime/text_commands.h"
#include "web/text/text_list.h"

namespace {

constexpr std::string_view deleted_suffix = "=deleted";

bool is_deleted(const GbkText& item) { return item.ends_with(deleted_suffix); }

}  // namespace

// "=" lies below every trail byte, so its first byte is its first character.
GbkText cookie_name(std::string_view item) { return trim_text(item.substr(0, item.find('='))); }

bool cookie_list_has_name(const std::vector<GbkText>& items, std::string_view name) {
  return std::any_of(items.begin(), items.end(),
                     [&](const GbkText& item) { return cookie_name(item) == name; });
}

GbkText merge_cookies(GbkText& old_list, GbkText& new_list) {
  old_list = remove_all_spaces(old_list);
  new_list = remove_all_spaces(new_list);
  std::vector<GbkText> merged = split_text(new_list, ";");
  // The names merged so far, so that each old item costs one look-up however long the lists grow.
  std::unordered_set<GbkText> names;
  for (const GbkText& item : merged) names.insert(cookie_name(item));
  for (GbkText& item : split_text(old_list, ";")) {
    if (names.insert(cookie_name(item)).second) merged.push_back(std::move(item));
  }
  std::erase_if(merged, is_deleted);
  old_list = join_unique(join_texts(merged, "; "), "; ");
  return old_list;
}
