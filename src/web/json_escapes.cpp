#include "web/json_escapes.h"

#include <optional>
#include <string>

#include "platform/runtime/code_page.h"
#include "platform/runtime/text_commands.h"
#include "web/com_scope.h"
#include "web/ecma_string_literal.h"
#include "web/wide_text.h"

namespace {

// Stand-ins that keep CR LF and apostrophes out of the literal and are put back
// afterwards: a CR LF would end the statement, an apostrophe the literal.
constexpr std::string_view crlf_placeholder = "{$}";
constexpr std::string_view apostrophe_placeholder = "\xA1\xAF";  // "’"

// What the statement "function xx(){var x='<body>';return unescape(x);}" gives
// when xx is called: the empty text when the statement would not compile.
GbkText unescape_literal(const GbkText& body) {
  std::optional<std::u16string> value = evaluate_string_literal(gbk_to_utf16(body));
  if (!value) return {};
  return wide_text_to_gbk(ecma_unescape(*value));
}

}  // namespace

GbkText decode_json_escapes(const GbkText& text) {
  GbkText prepared = replace_all(text, "\r\n", crlf_placeholder);
  if (!prepared.empty() && prepared.front() == '\r') prepared.erase(0, 1);
  prepared = replace_all(prepared, "\\u", "%u");
  prepared = replace_all(prepared, "'", apostrophe_placeholder);

  GbkText chosen;
  {
    ComScope com;
    GbkText evaluated = unescape_literal(prepared);
    GbkText read_as_unicode = decode_bytes_as_unicode(to_byte_set(prepared));
    chosen = evaluated.empty() ? std::move(read_as_unicode) : std::move(evaluated);
  }
  chosen = replace_all(chosen, apostrophe_placeholder, "'");
  return replace_all(chosen, crlf_placeholder, "\r\n");
}

GbkText decode_bytes_as_unicode(const ByteSet& bytes) {
  ComScope com;
  std::u16string units(bytes.size() / 2, u'\0');
  for (std::size_t i = 0; i < units.size(); ++i) {
    units[i] = static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
  }
  return wide_text_to_gbk(units);
}
