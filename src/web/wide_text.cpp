#include "web/wide_text.h"

#include <string>

#include "platform/runtime/code_page.h"

namespace {

bool is_high_surrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool is_low_surrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

GbkText wide_text_to_gbk(std::u16string_view text) {
  text = text.substr(0, text.find(u'\0'));
  // The converter would lose its step on a lone half, so those become "?" here.
  std::u16string whole(text);
  for (std::size_t i = 0; i < whole.size(); ++i) {
    if (is_high_surrogate(whole[i]) && i + 1 < whole.size() && is_low_surrogate(whole[i + 1])) {
      ++i;
    } else if (is_high_surrogate(whole[i]) || is_low_surrogate(whole[i])) {
      whole[i] = u'?';
    }
  }
  return utf16_to_gbk(whole);
}
