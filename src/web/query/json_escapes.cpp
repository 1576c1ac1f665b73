#include "web/query/json_escapes.h"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/runtime/code_page.h"
#include "web/query/ecma_string_literal.h"
#include "web/query/wide_text.h"
#include "web/text/com_scope.h"

// An answer can run to many megabytes, so each stage walks the text once and
// the literal is evaluated a piece at a time: only the prepared text and the
// decoded text are ever whole, never the answer's UTF-16 form.

namespace {

// Stand-ins that keep CR LF and apostrophes out of the literal and are put back
// afterwards: a CR LF would end the statement, an apostrophe the literal.
constexpr std::string_view crlf_placeholder = "{$}";
constexpr std::string_view apostrophe_placeholder = "\xA1\xAF";  // "’"

// Size of the pieces of the prepared text that are evaluated at a time.
constexpr std::size_t piece_bytes = std::size_t{16} * 1024;

// Bytes of the GBK character at text[at]: a lead byte takes the next byte along.
std::size_t character_length(std::string_view text, std::size_t at) {
  const auto byte = static_cast<unsigned char>(text[at]);
  return byte >= 0x81 && byte <= 0xFE && at + 1 < text.size() ? 2 : 1;
}

// Counts the bytes appended to it, to size a text before it is written.
struct ByteCount {
  std::size_t bytes = 0;
  ByteCount& operator+=(std::string_view text) {
    bytes += text.size();
    return *this;
  }
};

// Writes the text made to fit into a single-quoted literal, in one walk over
// its characters: CR LF becomes the placeholder, a leading lone CR goes, "\u"
// becomes "%u" and an apostrophe its stand-in.
template <typename Out>
void write_literal_body(std::string_view text, Out& out) {
  std::size_t at = text.starts_with('\r') && !text.starts_with("\r\n") ? 1 : 0;
  while (at < text.size()) {
    const std::string_view rest = text.substr(at);
    if (rest.starts_with("\r\n")) {
      out += crlf_placeholder;
      at += 2;
    } else if (rest.starts_with("\\u")) {
      out += "%u";
      at += 2;
    } else if (rest.front() == '\'') {
      out += apostrophe_placeholder;
      at += 1;
    } else {
      const std::size_t length = character_length(text, at);
      out += rest.substr(0, length);
      at += length;
    }
  }
}

GbkText prepare_literal_body(std::string_view text) {
  ByteCount size;
  write_literal_body(text, size);
  GbkText out;
  out.reserve(size.bytes);
  write_literal_body(text, out);
  return out;
}

// The decoded text with the apostrophes and CR LF pairs put back.
GbkText restore_placeholders(std::string_view text) {
  GbkText out;
  out.reserve(text.size());  // each placeholder is longer than what it stands for
  for (std::size_t at = 0; at < text.size();) {
    const std::string_view rest = text.substr(at);
    if (rest.starts_with(apostrophe_placeholder)) {
      out += '\'';
      at += apostrophe_placeholder.size();
    } else if (rest.starts_with(crlf_placeholder)) {
      out += "\r\n";
      at += crlf_placeholder.size();
    } else {
      const std::size_t length = character_length(text, at);
      out += rest.substr(0, length);
      at += length;
    }
  }
  return out;
}

// The first character boundary at or after `from`, walking from `at` (itself
// a boundary): the conversion to UTF-16 can stop and start there and give
// what converting the whole gives, whatever the text holds. Where a lead
// byte's next byte is no trail byte, the conversion reads the two apart, but
// that next byte (below 0x40, 7F or FF) is then a character of its own, so
// the boundary after it holds either way.
std::size_t conversion_cut(std::string_view text, std::size_t at, std::size_t from) {
  while (at < from && at < text.size()) at += character_length(text, at);
  return std::min(at, text.size());
}

// A unit that neither the literal nor unescape can read as the continuation
// of an escape or of a %-sequence, unless a backslash escapes it.
bool is_neutral(char16_t c) {
  const bool hex_or_digit = (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
  return c < 0x80 && !hex_or_digit && c != u'\\' && c != u'u';
}

// The longest escape of the literal (\uHHHH) and of unescape (%uHHHH), in units.
constexpr std::size_t longest_sequence = 6;

// Whether no escape and no %-sequence can run across a cut just after these
// units: they hold no backslash that could start one, and no "%".
bool ends_every_sequence(std::u16string_view last_units) {
  return last_units.find_first_of(u"\\%") == std::u16string_view::npos;
}

// Whether evaluating the units up to `cut` and then from there gives what
// evaluating them whole gives: the unit at the cut is neutral and no
// backslash escapes it, or the units just before the cut end every sequence
// (text without plain ASCII, such as GBK characters or hex digits, is cut so).
bool is_evaluation_cut(std::u16string_view units, std::size_t cut) {
  if (cut >= longest_sequence && ends_every_sequence(units.substr(cut - longest_sequence, longest_sequence)))
    return true;
  if (!is_neutral(units[cut])) return false;
  std::size_t backslashes = 0;
  while (backslashes < cut && units[cut - 1 - backslashes] == u'\\') ++backslashes;
  return backslashes % 2 == 0;
}

// The last offset in units (0 for none) before which the units can be
// evaluated on their own (is_evaluation_cut).
std::size_t evaluation_cut(std::u16string_view units) {
  for (std::size_t cut = units.size(); cut-- > 1;) {
    if (is_evaluation_cut(units, cut)) return cut;
  }
  return 0;
}

// Evaluates a piece and appends its value; once a zero unit has ended the
// value (`ended`), the rest is only checked. False when it would not compile.
bool append_evaluated(std::u16string_view piece, GbkText& out, bool& ended) {
  std::optional<std::u16string> value = evaluate_string_literal(piece);
  if (!value) return false;
  if (ended) return true;
  const std::u16string unescaped = ecma_unescape(*value);
  ended = unescaped.find(u'\0') != std::u16string::npos;
  out += wide_text_to_gbk(unescaped);
  return true;
}

// What the statement "function xx(){var x='<body>';return unescape(x);}" gives
// when xx is called: the empty text when the statement would not compile.
GbkText unescape_literal(std::string_view body) {
  GbkText out;
  out.reserve(body.size());  // no character or escape decodes to more bytes than it takes
  bool ended = false;
  std::u16string pending;
  for (std::size_t at = 0; at < body.size();) {
    const std::size_t end = conversion_cut(body, at, at + piece_bytes);
    pending += gbk_to_utf16(body.substr(at, end - at));
    at = end;
    const std::size_t cut = at == body.size() ? pending.size() : evaluation_cut(pending);
    if (!append_evaluated(std::u16string_view(pending).substr(0, cut), out, ended)) return {};
    pending.erase(0, cut);
  }
  return out;
}

// The bytes read two at a time as UTF-16LE units.
std::u16string units_of(std::string_view bytes) {
  std::u16string units(bytes.size() / 2, u'\0');
  for (std::size_t i = 0; i < units.size(); ++i) {
    units[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                     (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
  }
  return units;
}

}  // namespace

GbkText decode_json_escapes(const GbkText& text) {
  GbkText prepared = prepare_literal_body(text);
  GbkText chosen;
  {
    ComScope com;
    chosen = unescape_literal(prepared);
    if (chosen.empty()) {
      // The stream's reading of the same bytes stands in. After a successful
      // evaluation it would only be dropped, so it is made when needed.
      ComScope stream_com;
      const std::u16string units = units_of(prepared);
      GbkText().swap(prepared);
      chosen = wide_text_to_gbk(units);
    }
  }
  GbkText().swap(prepared);
  return restore_placeholders(chosen);
}

GbkText decode_bytes_as_unicode(const ByteSet& bytes) {
  ComScope com;
  return wide_text_to_gbk(units_of(as_chars(bytes)));
}
