/*
 * Pulls cookie items out of a response header block. received_cookies_of splits the block on CR LF
 * and asks set_cookie_item for each line's item. set_cookie_item matches the header name in exact
 * case, so a block should first go through normalise_set_cookie_names.
 */
#include "web/text/set_cookie_header.h"

#include "platform/runtime/text_commands.h"
#include "web/text/text_between.h"

namespace {

constexpr std::string_view set_cookie = "Set-Cookie";
constexpr std::string_view set_cookie_colon = "Set-Cookie:";

}  // namespace

GbkText normalise_set_cookie_names(std::string_view header_block) {
  // The last argument makes the search ignore case, so every spelling is rewritten to the one
  // exact spelling.
  return replace_all(header_block, set_cookie, set_cookie, true);
}

std::optional<GbkText> set_cookie_item(std::string_view line) {
  if (find_text(line, set_cookie) == -1) return std::nullopt;
  if (find_text(line, ";") != -1) return trim_text(text_between(line, set_cookie_colon, ";"));
  return trim_text(replace_all(line, set_cookie_colon, "", true));
}

GbkText received_cookies_of(std::string_view header_block) {
  GbkText received;
  for (const GbkText& line : split_text(header_block, "\r\n")) {
    if (std::optional<GbkText> item = set_cookie_item(line)) received += *item + "; ";
  }
  // Cuts the "; " left after the last item.
  return text_left(received, static_cast<int>(received.size()) - 2);
}
