/*
 * Splits an http or https URL into the host, port, secure flag and request-line object name that
 * the WinHTTP client connects with, returning nullopt whenever any part cannot be used.
 */
#include "web/http/winhttp_url.h"

#include <string_view>

#include "platform/runtime/text_commands.h"
#include "web/http/wire_escape.h"
#include "web/text/url_parts.h"

namespace {

// Port digits after the host: empty means the default; nullopt when not a port number.
std::optional<int> port_of(std::string_view digits, int default_port) {
  if (digits.empty()) return default_port;
  // Six or more digits are refused before the sum can grow, even "000080", whose value would be
  // 80.
  if (digits.size() > 5) return std::nullopt;
  int port = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    port = port * 10 + (c - '0');
  }
  // Port 0 is refused, so "h:0" gives nullopt.
  if (port < 1 || port > 65535) return std::nullopt;
  return port;
}

}  // namespace

std::optional<WinHttpUrl> split_winhttp_url(const GbkText& url) {
  WinHttpUrl parts;
  std::string_view rest = url;
  const GbkText scheme = to_lower_case(rest.substr(0, rest.find("://")));
  if (rest.find("://") == std::string_view::npos || (scheme != "http" && scheme != "https"))
    return std::nullopt;
  parts.secure = scheme == "https";
  rest.remove_prefix(scheme.size() + 3);

  std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  const std::string_view after_host = rest.substr(authority.size());
  if (authority.empty() || url_has_user_info(url)) return std::nullopt;
  // A bracketed host keeps its brackets; without a closing ']' find gives npos, plus one wraps to
  // 0, which the next check refuses.
  const auto host_end = authority.front() == '[' ? authority.find(']') + 1 : authority.find(':');
  if (host_end == 0) return std::nullopt;
  parts.host = GbkText(authority.substr(0, host_end));
  const std::string_view port_text =
      host_end >= authority.size() ? std::string_view() : authority.substr(host_end + 1);
  // After a bracketed host only ':' may follow, so "[::1]x" is refused.
  if (host_end < authority.size() && authority[host_end] != ':') return std::nullopt;
  const auto port = port_of(port_text, parts.secure ? 443 : 80);
  if (!port) return std::nullopt;
  parts.port = *port;

  const bool path_empty = after_host.empty() || after_host.front() != '/';
  parts.object_name = path_empty ? GbkText("/") : escaped_for_request_target(after_host);
  return parts;
}
