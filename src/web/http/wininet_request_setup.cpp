/*
 * Works out a WinINet-style request's verb, flags, agent, completed header block and raw-headers
 * output from the caller's options, all before the transfer runs.
 */
#include "web/http/wininet_request_setup.h"

#include "platform/runtime/text_commands.h"
#include "web/http/header_value.h"
#include "web/http/request_method.h"
#include "web/http/wire_escape.h"
#include "web/text/text_between.h"

std::string_view wininet_verb(const OptionalArg<int>& method) {
  switch (method.value) {
    case request_method_post:
      return "POST";
    case request_method_head:
      return "HEAD";
    default:
      return "GET";
  }
}

bool wininet_url_is_secure(std::string_view url) { return to_lower_case(text_left(url, 8)) == "https://"; }

std::uint32_t wininet_request_flags(std::string_view url, const WinInetRequestOptions& options) {
  std::uint32_t flags = wininet_flag::reload | wininet_flag::need_file;
  if (options.cookies.given) flags |= wininet_flag::no_cookies;
  if (options.no_redirect.value) flags |= wininet_flag::no_auto_redirect;
  // Every URL gets exactly one of secure and ignore_redirect_to_https.
  flags |= wininet_url_is_secure(url) ? wininet_flag::secure : wininet_flag::ignore_redirect_to_https;
  return flags;
}

GbkText wininet_agent(std::string_view extra_headers) {
  // The search ignores case, but text_between below matches "User-Agent:" exactly as written.
  if (find_text(extra_headers, "User-Agent:", 1, true) == -1) return GbkText(wininet_default_agent);
  // The added CR LF gives a last line an end to stop at.
  GbkText agent = trim_text(text_between(GbkText(extra_headers) + "\r\n", "User-Agent:", "\r\n"));
  // A blank value falls back to header_value_after_colon of the whole block.
  return agent.empty() ? header_value_after_colon(extra_headers) : agent;
}

void complete_wininet_header_block(GbkText& block, std::string_view url, std::string_view cookies) {
  const auto lacks = [&block](std::string_view name) { return find_text(block, name) == -1; };
  // An empty block starts with Accept and no CR LF, so no blank first line is sent.
  if (block.empty()) {
    block = "Accept: */*";
  } else if (lacks("Accept:")) {
    block += "\r\nAccept: */*";
  }
  if (lacks("Referer:")) block += "\r\nReferer: " + escaped_controls(url);
  if (lacks("Accept-Language:")) block += "\r\nAccept-Language: zh-cn";
  if (lacks("Content-Type:")) block += "\r\nContent-Type: application/x-www-form-urlencoded";
  if (!cookies.empty()) {
    // Cookies that already hold "Cookie:" get only the line break.
    block += find_text(cookies, "Cookie:") == -1 ? "\r\nCookie: " : "\r\n";
    block += escaped_controls(cookies);
  }
}

GbkText wininet_raw_headers(std::string_view header_block) {
  // A 4999-byte block fits with its zero; 5000 bytes does not.
  if (header_block.empty() || header_block.size() + 1 > wininet_header_buffer_size)
    return GbkText(wininet_header_buffer_size, ' ');
  return GbkText(header_block.substr(0, header_block.find('\0')));
}
