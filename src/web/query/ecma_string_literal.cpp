/*
 * Decodes a literal's body and then unescapes it, by hand rather than through a script engine.
 * evaluate_string_literal walks the body once and hands each backslash to read_escape, which reads
 * hex digits through read_hex, reads octal digits itself and maps single letters through
 * single_escape. ecma_unescape is a separate pass over the resulting value that handles %
 * sequences.
 */
#include "web/query/ecma_string_literal.h"

namespace {

bool is_line_terminator(char16_t c) { return c == u'\n' || c == u'\r' || c == 0x2028 || c == 0x2029; }

bool is_octal(char16_t c) { return c >= u'0' && c <= u'7'; }

int hex_value(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// The code unit of `digits` hex digits at text[at]; nullopt when they are not all there.
std::optional<char16_t> read_hex(std::u16string_view text, std::size_t at, std::size_t digits) {
  if (at + digits > text.size()) return std::nullopt;
  unsigned value = 0;
  for (std::size_t i = 0; i < digits; ++i) {
    int digit = hex_value(text[at + i]);
    if (digit < 0) return std::nullopt;
    value = value * 16 + static_cast<unsigned>(digit);
  }
  // Four hex digits fill a code unit exactly, and two never go above 0xFF, so the cast loses
  // nothing.
  return static_cast<char16_t>(value);
}

char16_t single_escape(char16_t c) {
  switch (c) {
    case u'b':
      return u'\b';
    case u'f':
      return u'\f';
    case u'n':
      return u'\n';
    case u'r':
      return u'\r';
    case u't':
      return u'\t';
    case u'v':
      return u'\v';
    default:
      return c;  // ' " \ and every character without an escape meaning
  }
}

// The escape whose letter stands at text[at] (after the backslash): appends its
// value and gives the number of units it took, or 0 when it does not compile.
std::size_t read_escape(std::u16string_view text, std::size_t at, std::u16string& out) {
  const char16_t c = text[at];
  if (is_line_terminator(c)) return 0;
  if (c == u'x' || c == u'u') {
    const std::size_t digits = c == u'x' ? 2 : 4;
    std::optional<char16_t> unit = read_hex(text, at + 1, digits);
    if (!unit) return 0;
    out += *unit;
    return 1 + digits;
  }
  if (is_octal(c)) {
    // A first digit of 0-3 may take three digits and stays at most 0377 (255); 4-7 takes only two,
    // so \477 reads \47 (39) and leaves the 7 as a plain character.
    const std::size_t max_digits = c <= u'3' ? 3 : 2;
    unsigned value = 0;
    std::size_t taken = 0;
    while (taken < max_digits && at + taken < text.size() && is_octal(text[at + taken])) {
      value = value * 8 + (text[at + taken] - u'0');
      ++taken;
    }
    out += static_cast<char16_t>(value);
    return taken;
  }
  out += single_escape(c);
  return 1;
}

}  // namespace

std::optional<std::u16string> evaluate_string_literal(std::u16string_view body) {
  std::u16string value;
  value.reserve(body.size());
  for (std::size_t at = 0; at < body.size();) {
    const char16_t c = body[at];
    // This apostrophe is unescaped and would close the literal early; an escaped one reaches
    // read_escape instead.
    if (c == u'\'' || is_line_terminator(c)) return std::nullopt;
    if (c != u'\\') {
      value += c;
      ++at;
      continue;
    }
    // This guard lets read_escape read text[at] without checking the bound itself.
    if (at + 1 == body.size()) return std::nullopt;
    const std::size_t taken = read_escape(body, at + 1, value);
    if (taken == 0) return std::nullopt;
    at += 1 + taken;
  }
  return value;
}

std::u16string ecma_unescape(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    char16_t c = text[at];
    if (c == u'%') {
      const bool wide = at + 1 < text.size() && text[at + 1] == u'u';
      // When "%u" lacks its four hex digits, the two-digit form is tried from the same %, and the
      // u fails there as hex, so "%uZZ" keeps its %; "%41" gives A.
      if (std::optional<char16_t> unit = wide ? read_hex(text, at + 2, 4) : std::nullopt) {
        c = *unit;
        // This skips the u and four digits; the loop's ++at then passes the % itself.
        at += 5;
      } else if (std::optional<char16_t> code = read_hex(text, at + 1, 2)) {
        c = *code;
        at += 2;
      }
    }
    out += c;
  }
  return out;
}
