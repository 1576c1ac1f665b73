#include "web/http/origin_header_lists.h"

#include "platform/runtime/text_commands.h"

bool OriginHeaderLists::first_origin_only(std::string_view line) {
  // "name;" is how a line with an empty value goes to libcurl.
  const std::size_t end = line.find_first_of(":;");
  if (end == std::string_view::npos) return false;
  const GbkText name = to_lower_case(trim_text(line.substr(0, end)));
  return name == "cookie" || name == "authorization" || name == "proxy-authorization";
}

bool OriginHeaderLists::append(const std::string& line) {
  return every_line_.append(line) && (first_origin_only(line) || other_origins_.append(line));
}
