/*
 * Holds the redirect rules shared by the HTTP clients: which statuses count as redirects, which
 * scheme changes are allowed, how the verb and body change, and where the Location value leads.
 * Location lookup and resolution use libcurl's URL parser.
 */
#include "web/http/redirect_rule.h"

#include "platform/runtime/text_commands.h"
#include "web/http/curl_handle.h"
#include "web/text/url_parts.h"

namespace {

// The scheme in lower case, or the empty text when the URL names none.
GbkText scheme_of(std::string_view url) {
  // A URL without "://", such as "mailto:x", gives the empty scheme, which may_redirect refuses.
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
  // For example, POST after 302 becomes GET, HEAD after 303 stays HEAD, and PUT after 301 stays
  // PUT.
  if ((status == 303 && verb != "HEAD") || ((status == 301 || status == 302) && verb == "POST")) return "GET";
  return verb;
}

bool redirect_keeps_body(int status, std::string_view verb) {
  // A 307 POST keeps its body; a 302 POST loses it because the verb changes; a 303 never keeps it.
  return status != 303 && verb_after_redirect(status, verb) == verb;
}

std::optional<std::string> redirect_location(std::string_view header_block) {
  for (const GbkText& line : split_text(header_block, "\r\n")) {
    // Compares the first nine characters in lower case, so "LOCATION:" also matches.
    if (!to_lower_case(text_left(line, 9)).starts_with("location:")) continue;
    GbkText value = trim_text(std::string_view(line).substr(9));
    // An empty value is skipped, so a later Location line with a value can still count.
    if (!value.empty()) return value;
  }
  return std::nullopt;
}

std::string redirect_target(const std::string& base_url, const std::string& location) {
  CurlUrl url = parsed_curl_url(base_url, CURLU_PATH_AS_IS);
  // The base is parsed with its path as is; a relative Location is resolved against it, and any
  // parse failure gives the empty text.
  if (!url || curl_library()->url_set(url.get(), CURLUPART_URL, location.c_str(),
                                      CURLU_ALLOW_SPACE | CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
    return {};
  }
  return curl_url_part(url.get(), CURLUPART_URL);
}
