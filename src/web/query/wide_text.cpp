/*
 * Cuts UTF-16 text at its first zero unit and converts the rest to GBK.
 */
#include "web/query/wide_text.h"

#include "platform/runtime/code_page.h"

GbkText wide_text_to_gbk(std::u16string_view text) { return utf16_to_gbk(text.substr(0, text.find(u'\0'))); }
