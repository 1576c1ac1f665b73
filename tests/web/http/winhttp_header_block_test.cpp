/*
 * Checks how the WinHTTP client builds its request header block and splits a block into lines.
 * winhttp_header_block adds each default line whose search text it does not find in the caller's
 * extra text. It then adds a Cookie line. winhttp_header_lines turns a block into a list of lines,
 * where a repeated name replaces the earlier line, or returns nothing for a malformed block.
 */
#include "web/http/winhttp_header_block.h"

#include <gtest/gtest.h>

namespace {

// The default lines, each ending in CR LF; tests build expected blocks from them, so they must
// match the code under test byte for byte.
const GbkText user_agent_line =
    "User-Agent: Mozilla/5.0 (compatible; MSIE 9.0; Windows NT 6.1; WOW64; Trident/5.0)\r\n";
const GbkText accept_line = "Accept: text/html, application/xhtml+xml, */*\r\n";
const GbkText encoding_line = "Accept-Encoding: gbk, GB2312\r\n";
const GbkText language_line = "Accept-Language: zh-cn\r\n";
const GbkText content_type_line = "Content-Type: application/x-www-form-urlencoded\r\n";
const GbkText cache_line = "Cache-Control: no-cache\r\n";
// Defaults follow the caller's extra text in this order; a found default drops out without
// reordering the rest.
const GbkText all_default_lines =
    user_agent_line + accept_line + encoding_line + language_line + content_type_line + cache_line;

// The cookie line comes last, with CR and LF in the cookie text written as %0D%0A. An extra text
// holding "COOKIE: s=1" still gets every default but no Cookie line for the given "a=1".
TEST(WinHttpHeaderBlock, AppendsEachDefaultLineItsSearchTextDoesNotFind) {
  const struct {
    GbkText extra;
    GbkText cookies;
    GbkText block;
  } cases[] = {
      {"", "", all_default_lines},
      {"", "a=1; b=2", all_default_lines + "Cookie: a=1; b=2\r\n"},
      {"", "a=1\r\nX-Injected: yes", all_default_lines + "Cookie: a=1%0D%0AX-Injected: yes\r\n"},
      {"user-agent: me", "",
       "user-agent: me\r\n" + accept_line + encoding_line + language_line + content_type_line + cache_line},
      {"content-type: x", "", "content-type: x\r\n" + all_default_lines},  // exact case only
      {"Content-Type:x", "",
       "Content-Type:x\r\n" + user_agent_line + accept_line + encoding_line + language_line + cache_line},
      {"Accept:x", "", "Accept:x\r\n" + all_default_lines},  // no blank after the colon: not found
      {"COOKIE: s=1", "a=1", "COOKIE: s=1\r\n" + all_default_lines},
      {"X-Note: Accept-Language: fr", "",  // found anywhere in the block, not only at line starts
       "X-Note: Accept-Language: fr\r\n" + user_agent_line + accept_line + encoding_line + content_type_line +
           cache_line},
      {"A: 1\r\nB: 2", "", "A: 1\r\nB: 2\r\n" + all_default_lines},
  };
  // Each extra text gets a trailing CR LF of its own, including a two-line text such as "A:
  // 1\r\nB: 2".
  for (const auto& c : cases) EXPECT_EQ(winhttp_header_block(c.extra, c.cookies), c.block) << c.extra;
}

// A line with an empty value removes the earlier lines of its name, and a later line of that name
// is then added at the end. A replacing line keeps the earlier line's place, as "a : 3" takes the
// first slot.
TEST(WinHttpHeaderBlock, LinesOfOneNameAddOrReplace) {
  using Lines = std::vector<GbkText>;
  const struct {
    GbkText block;
    std::optional<Lines> lines;
  } cases[] = {
      {"A: 1\r\nB: 2\r\n", Lines{"A: 1", "B: 2"}},
      {"A: 1\r\nB: 2\r\na : 3\r\n", Lines{"a : 3", "B: 2"}},      // any case, blanks before the colon
      {"A: 1\r\nB: 2\r\nA:\r\nA: 4\r\n", Lines{"B: 2", "A: 4"}},  // removed, then added again
      {"A:\r\n", Lines{"A:"}},                                    // nothing to remove: added as it stands
      {"A: 1\r\n\r\nB: 2", Lines{"A: 1", "B: 2"}},
      {"A: 1\r\nno colon\r\n", std::nullopt},
      {" : 1\r\n", std::nullopt},
      {"A: 1\nB: 2\r\n", std::nullopt},
  };
  // Blank lines are skipped, while a line without a colon, a name of blanks only, or a bare LF
  // yields nullopt for the whole block.
  for (const auto& c : cases) EXPECT_EQ(winhttp_header_lines(c.block), c.lines) << c.block;
}

}  // namespace
