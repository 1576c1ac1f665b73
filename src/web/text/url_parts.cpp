/*
 * Reads host, port and path out of URL texts by byte searches. url_host lower-cases the URL, adds
 * a trailing slash and an http scheme when none is found, and takes the bytes between the scheme
 * and the next "/". url_port and url_path both start from url_host's result. url_has_user_info
 * works on the raw URL by itself.
 */
#include "web/text/url_parts.h"

#include <vector>

#include "platform/runtime/text_commands.h"
#include "web/text/text_between.h"

namespace {

constexpr std::string_view https_prefix = "https://";
constexpr std::string_view http_prefix = "http://";
constexpr std::string_view scheme_separator = "://";

// The last two labels of a host that has at least two.
GbkText root_domain(const GbkText& host) {
  const std::vector<GbkText> labels = split_text(host, ".");
  if (labels.size() < 2) return host;
  return labels[labels.size() - 2] + "." + labels.back();
}

}  // namespace

GbkText url_host(std::string_view url, OptionalArg<bool> root_domain_only, OptionalArg<bool> keep_port) {
  GbkText copy = to_lower_case(url);
  // The added slash gives text_between a right marker even for a bare host such as "h".
  if (!copy.ends_with('/')) copy += '/';
  std::string_view scheme = https_prefix;
  if (!copy.starts_with(https_prefix)) {
    scheme = http_prefix;
    if (find_text(copy, http_prefix) == -1) copy.insert(0, http_prefix);
  }
  GbkText host = text_between(copy, scheme, "/");
  if (root_domain_only.value_or(false)) host = root_domain(host);
  const int colon_at = find_text(host, ":");
  // find_text is 1-based, so colon_at - 1 bytes precede the colon: "h:81" has its colon at 2 and
  // keeps "h".
  if (!keep_port.value_or(false) && colon_at != -1) host = text_left(host, colon_at - 1);
  return host;
}

std::int32_t url_port(std::string_view url) {
  const GbkText host = url_host(url, {}, true);
  const int colon_at = find_text_reverse(host, ":");
  // colon_at is 1-based, so the 0-based substr starts just after the colon: "h:81" gives "81".
  if (colon_at != -1) return to_integer(std::string_view(host).substr(static_cast<std::size_t>(colon_at)));
  return text_left(to_lower_case(url), 5) == "https" ? 443 : 80;
}

GbkText url_path(std::string_view url) {
  const int scheme_end = find_text(url, scheme_separator);
  // The search starts after "://" (its 1-based position plus 3) and ignores case, since url_host
  // lower-cased the host.
  const int host_at = find_text(url, url_host(url), scheme_end == -1 ? 1 : scheme_end + 3, true);
  const int slash_at = find_text(url, "/", host_at);
  // slash_at is 1-based, hence the -1 for the 0-based substr.
  return slash_at == -1 ? GbkText("/") : GbkText(url.substr(static_cast<std::size_t>(slash_at) - 1));
}

bool url_has_user_info(std::string_view url) {
  const std::size_t scheme_end = url.find(scheme_separator);
  if (scheme_end != std::string_view::npos) url.remove_prefix(scheme_end + scheme_separator.size());
  // Only the authority is searched, so an "@" in the path, query or fragment does not count.
  return url.substr(0, url.find_first_of("/?#")).find('@') != std::string_view::npos;
}
