#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/runtime/gbk_text.h"

// The runtime's text commands over GBK texts. Positions count bytes from 1; a
// search that finds nothing gives -1. Searching and trimming step over
// double-byte characters whole (a lead byte 0x81..0xFE takes the next byte with it).

// First occurrence of sought at or after start (below 1 counts as 1; past the
// end finds nothing); never at the second byte of a double-byte character. With
// ignore_case only ASCII letters fold. An empty sought text is found at 1 when
// the searched part is not empty, as find_text_reverse finds it.
int find_text(std::string_view text, std::string_view sought, int start = 1, bool ignore_case = false);

// Last occurrence of sought that lies wholly before start, that is within the
// first start - 1 bytes (start below 1 or past the end: the whole text is
// searched), with find_text's rules. An empty sought text is found at 1 when
// the searched part is not empty.
int find_text_reverse(std::string_view text, std::string_view sought, int start = -1,
                      bool ignore_case = false);

// Cuts at every separator: empty parts between separators are kept, nothing is
// added after a trailing separator, an empty text gives no parts. An empty
// separator cuts nothing: a non-empty text is its own single part.
std::vector<GbkText> split_text(std::string_view text, std::string_view separator);

// Removes leading and trailing ASCII spaces and full-width spaces (A1 A1).
GbkText trim_text(std::string_view text);
// Removes every ASCII and full-width space.
GbkText remove_all_spaces(std::string_view text);
// Lowers A..Z and nothing else (never the trail byte of a double-byte character).
GbkText to_lower_case(std::string_view text);

// Byte slices; a count of 0 or less gives the empty text. text_mid's start is
// 1-based (below 1 counts as 1; past the end gives the empty text).
GbkText text_left(std::string_view text, int count);
GbkText text_right(std::string_view text, int count);
GbkText text_mid(std::string_view text, int start, int count);

// Every occurrence of from replaced by to (double-byte aware, left to right
// without overlaps; with ignore_case only ASCII letters fold). An empty from
// replaces nothing.
GbkText replace_all(std::string_view text, std::string_view from, std::string_view to,
                    bool ignore_case = false);

// Full-width forms of ASCII (A3 xx) and the full-width space count as their
// ASCII forms; then leading blanks, an optional sign and the digits up to the
// first other character make the number; no digits give 0. Blanks are the C
// library's white space. A number beyond int32 holds at INT32_MAX / INT32_MIN.
std::int32_t to_integer(std::string_view text);
