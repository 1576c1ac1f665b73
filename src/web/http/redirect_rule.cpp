#include "web/http/redirect_rule.h"

#include "platform/runtime/text_commands.h"
#include "web/text/url_parts.h"

namespace {

// The scheme in lower case, or the empty text when the URL names none.
GbkText scheme_of(std::string_view url) {
  const std::size_t end = url.find("://");
  return end == std::string_view::npos ? GbkText() : to_lower_case(url.substr(0, end));
}

}  // namespace

bool is_followed_redirect(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool may_redirect(std::string_view from_url, std::string_view to_url) {
  const GbkText to = scheme_of(to_url);
  if (to != "http" && to != "https") return false;
  return !(scheme_of(from_url) == "https" && to == "http") && !url_has_user_info(to_url);
}

std::string_view verb_after_redirect(int status, std::string_view verb) {
  if ((status == 303 && verb != "HEAD") || ((status == 301 || status == 302) && verb == "POST")) return "GET";
  return verb;
}
