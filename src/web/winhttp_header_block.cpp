/*
 * Builds a WinHTTP request header block. The caller's lines come first, then the default lines of
 * a fixed table in its order, each appended only when its search text is absent from the block so
 * far. A header the caller already gave therefore keeps its default out.
 */
#include "web/winhttp_header_block.h"

#include "platform/runtime/text_commands.h"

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

// find_text searches from position 1 and gives -1 when the text is not found.
bool absent(const GbkText& block, const char* search, bool ignore_case) {
  return find_text(block, search, 1, ignore_case) == -1;
}

}  // namespace

GbkText winhttp_header_block(const GbkText& extra_headers, const GbkText& cookies) {
  // The CR LF ends the caller's last line, so the first default line starts on a line of its own.
  GbkText block = extra_headers.empty() ? GbkText() : extra_headers + "\r\n";
  for (const auto& line : default_lines) {
    if (absent(block, line.search, line.ignore_case)) block += line.line;
  }
  // The Cookie line is checked last, so a Cookie line among the caller's headers keeps the cookies
  // argument out.
  if (!cookies.empty() && absent(block, "Cookie: ", true)) block += "Cookie: " + cookies + "\r\n";
  return block;
}
