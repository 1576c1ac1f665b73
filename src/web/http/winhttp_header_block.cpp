/*
 * Builds the WinHTTP client's request header block by appending each default line whose search
 * text is absent. It also splits a block back into the lines to send: a repeated name, in any
 * case, replaces its earlier line in place, and an empty value removes it. Both paths check and
 * lower-case names through winhttp_header_name.
 */
#include "web/http/winhttp_header_block.h"

#include <unordered_map>

#include "platform/runtime/text_commands.h"
#include "web/http/wire_escape.h"

namespace {

struct DefaultLine {
  const char* search;
  bool ignore_case;
  const char* line;
};

// Every search text but Content-Type's ends with the blank after the colon.
constexpr DefaultLine default_lines[] = {
    {"User-Agent: ", true,
     "User-Agent: Mozilla/5.0 (compatible; MSIE 9.0; Windows NT 6.1; WOW64; Trident/5.0)\r\n"},
    {"Accept: ", true, "Accept: text/html, application/xhtml+xml, */*\r\n"},
    {"Accept-Encoding: ", true, "Accept-Encoding: gbk, GB2312\r\n"},
    {"Accept-Language: ", true, "Accept-Language: zh-cn\r\n"},
    {"Content-Type:", false, "Content-Type: application/x-www-form-urlencoded\r\n"},
    {"Cache-Control: ", true, "Cache-Control: no-cache\r\n"},
};

bool absent(const GbkText& block, const char* search, bool ignore_case) {
  return find_text(block, search, 1, ignore_case) == -1;
}

bool has_empty_value(std::string_view line) {
  // Only blanks after the first colon count as empty: "X-A:   " has an empty value, "X-A: 0" does
  // not.
  return line.find_first_not_of(' ', line.find(':') + 1) == std::string_view::npos;
}

}  // namespace

std::optional<GbkText> winhttp_header_name(std::string_view line) {
  const auto colon = line.find(':');
  if (colon == std::string_view::npos ||
      line.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) {
    return std::nullopt;
  }
  // Lower-casing makes "Accept" and "ACCEPT" the same name for the replacement rule.
  GbkText name = to_lower_case(trim_text(line.substr(0, colon)));
  return name.empty() ? std::nullopt : std::optional<GbkText>(std::move(name));
}

GbkText winhttp_header_block(const GbkText& extra_headers, const GbkText& cookies) {
  // The caller's lines come first. A default is then skipped whenever its search text already
  // occurs anywhere in them, even inside a value.
  GbkText block = extra_headers.empty() ? GbkText() : extra_headers + "\r\n";
  for (const auto& line : default_lines) {
    if (absent(block, line.search, line.ignore_case)) block += line.line;
  }
  // The cookies are one value: a line end in them must not start a line of its own.
  if (!cookies.empty() && absent(block, "Cookie: ", true)) {
    block += "Cookie: " + escaped_controls(cookies) + "\r\n";
  }
  return block;
}

std::optional<std::vector<GbkText>> winhttp_header_lines(const GbkText& block) {
  std::vector<GbkText> lines;
  std::unordered_map<GbkText, std::size_t> index_of_name;
  for (GbkText& line : split_text(block, "\r\n")) {
    if (line.empty()) continue;
    std::optional<GbkText> name = winhttp_header_name(line);
    if (!name) return std::nullopt;
    // try_emplace keeps the first line's slot, and a later line of that name overwrites the slot,
    // so the header keeps its first position: "A: 1", "B: 2", "a: 3" give "a: 3", "B: 2".
    const auto [entry, added] = index_of_name.try_emplace(std::move(*name), lines.size());
    if (added) {
      lines.push_back(std::move(line));
    } else if (has_empty_value(line)) {
      lines[entry->second].clear();  // removed; dropped below, so the other places stay valid
      // Erasing the name lets a later line of that name be added afresh at the end.
      index_of_name.erase(entry);
    } else {
      lines[entry->second] = std::move(line);
    }
  }
  std::erase_if(lines, [](const GbkText& line) { return line.empty(); });
  return lines;
}
