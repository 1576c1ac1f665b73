#include "web/query/wide_text.h"

#include <algorithm>

#include "platform/runtime/code_page.h"

namespace {

// Converted a piece at a time, so that the conversion's own buffers stay small
// beside a long text.
constexpr std::size_t piece_units = std::size_t{64} * 1024;

bool is_high_surrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

}  // namespace

GbkText wide_text_to_gbk(std::u16string_view text) {
  text = text.substr(0, text.find(u'\0'));
  GbkText out;
  out.reserve(text.size());  // a unit takes one or two bytes of GBK
  while (!text.empty()) {
    std::size_t length = std::min(piece_units, text.size());
    // A surrogate pair stays in one piece: the pair is one character.
    if (length < text.size() && is_high_surrogate(text[length - 1])) --length;
    out += utf16_to_gbk(text.substr(0, length));
    text.remove_prefix(length);
  }
  return out;
}
