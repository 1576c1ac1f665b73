/*
 * Resolves a page's charset label to a charset name by searching a table of blank-separated
 * browser labels, then reads the bytes into GBK. HZ goes through its own decoder. Any other
 * charset loses a leading byte order mark of its own and goes through convert_charset to CP936. A
 * label no entry lists falls back to UTF-16LE, and a failed conversion yields empty text.
 */
#include "web/http/text_stream_charset.h"

#include <algorithm>
#include <string>

#include "platform/runtime/code_page.h"
#include "platform/runtime/text_commands.h"
#include "web/http/hz_text.h"

namespace {

// The table's HZ entry uses this same constant, so read_text_in_charset can route HZ to hz_to_gbk
// by comparing with it.
constexpr std::string_view hz_charset = "HZ";
// Returned for any label that no table entry lists.
constexpr std::string_view stream_default_charset = "UTF-16LE";

// Each charset (as iconv names it) with the labels that stand for it, blank
// separated. The browsers' label table, with the platform's own names for code
// page 936 and its readings of HZ and ISO-2022 where browsers decode nothing.
struct CharsetLabels {
  // Passed to convert_charset as the source charset.
  std::string_view charset;
  // Lower-case labels with one blank between them; each must match a whole word, so "utf" matches
  // nothing.
  std::string_view labels;
};

// Searched from the top; the first entry that lists the label wins.
constexpr CharsetLabels charsets[] = {
    {"UTF-8", "unicode-1-1-utf-8 unicode11utf8 unicode20utf8 utf-8 utf8 x-unicode20utf8"},
    {"UTF-16LE", "csunicode iso-10646-ucs-2 ucs-2 unicode unicodefeff utf-16 utf-16le"},
    {"UTF-16BE", "unicodefffe utf-16be"},
    {"CP936",
     "chinese csgb2312 csiso58gb231280 gb2312 gb_2312 gb_2312-80 gbk iso-ir-58 x-gbk cp936 ms936 "
     "windows-936"},
    {"GB18030", "gb18030"},
    {hz_charset, "hz-gb-2312"},
    {"ISO-2022-CN", "iso-2022-cn"},
    {"ISO-2022-CN-EXT", "iso-2022-cn-ext"},
    {"BIG5-HKSCS", "big5 big5-hkscs cn-big5 csbig5 x-x-big5"},
    {"CP932", "csshiftjis ms932 ms_kanji shift-jis shift_jis sjis windows-31j x-sjis"},
    {"EUC-JP", "cseucpkdfmtjapanese euc-jp x-euc-jp"},
    {"ISO-2022-JP", "csiso2022jp iso-2022-jp"},
    {"CP949",
     "cseuckr csksc56011987 euc-kr iso-ir-149 korean ks_c_5601-1987 ks_c_5601-1989 ksc5601 ksc_5601 "
     "windows-949"},
    {"ISO-2022-KR", "csiso2022kr iso-2022-kr"},
    {"IBM866", "866 cp866 csibm866 ibm866"},
    {"ISO-8859-2",
     "csisolatin2 iso-8859-2 iso-ir-101 iso8859-2 iso88592 iso_8859-2 iso_8859-2:1987 l2 latin2"},
    {"ISO-8859-3",
     "csisolatin3 iso-8859-3 iso-ir-109 iso8859-3 iso88593 iso_8859-3 iso_8859-3:1988 l3 latin3"},
    {"ISO-8859-4",
     "csisolatin4 iso-8859-4 iso-ir-110 iso8859-4 iso88594 iso_8859-4 iso_8859-4:1988 l4 latin4"},
    {"ISO-8859-5",
     "csisolatincyrillic cyrillic iso-8859-5 iso-ir-144 iso8859-5 iso88595 iso_8859-5 iso_8859-5:1988"},
    {"ISO-8859-6",
     "arabic asmo-708 csiso88596e csiso88596i csisolatinarabic ecma-114 iso-8859-6 iso-8859-6-e "
     "iso-8859-6-i iso-ir-127 iso8859-6 iso88596 iso_8859-6 iso_8859-6:1987"},
    {"ISO-8859-7",
     "csisolatingreek ecma-118 elot_928 greek greek8 iso-8859-7 iso-ir-126 iso8859-7 iso88597 iso_8859-7 "
     "iso_8859-7:1987 sun_eu_greek"},
    {"ISO-8859-8",
     "csiso88598e csisolatinhebrew hebrew iso-8859-8 iso-8859-8-e iso-ir-138 iso8859-8 iso88598 iso_8859-8 "
     "iso_8859-8:1988 visual csiso88598i iso-8859-8-i logical"},
    {"ISO-8859-10", "csisolatin6 iso-8859-10 iso-ir-157 iso8859-10 iso885910 l6 latin6"},
    {"ISO-8859-13", "iso-8859-13 iso8859-13 iso885913"},
    {"ISO-8859-14", "iso-8859-14 iso8859-14 iso885914"},
    {"ISO-8859-15", "csisolatin9 iso-8859-15 iso8859-15 iso885915 iso_8859-15 l9"},
    {"ISO-8859-16", "iso-8859-16"},
    {"KOI8-R", "cskoi8r koi koi8 koi8-r koi8_r"},
    {"KOI8-U", "koi8-ru koi8-u"},
    {"MACINTOSH", "csmacintosh mac macintosh x-mac-roman"},
    {"MAC-CYRILLIC", "x-mac-cyrillic x-mac-ukrainian"},
    {"CP874", "dos-874 iso-8859-11 iso8859-11 iso885911 tis-620 windows-874"},
    {"CP1250", "cp1250 windows-1250 x-cp1250"},
    {"CP1251", "cp1251 windows-1251 x-cp1251"},
    {"CP1252",
     "ansi_x3.4-1968 ascii cp1252 cp819 csisolatin1 ibm819 iso-8859-1 iso-ir-100 iso8859-1 iso88591 "
     "iso_8859-1 iso_8859-1:1987 l1 latin1 us-ascii windows-1252 x-cp1252"},
    {"CP1253", "cp1253 windows-1253 x-cp1253"},
    {"CP1254",
     "cp1254 csisolatin5 iso-8859-9 iso-ir-148 iso8859-9 iso88599 iso_8859-9 iso_8859-9:1989 l5 latin5 "
     "windows-1254 x-cp1254"},
    {"CP1255", "cp1255 windows-1255 x-cp1255"},
    {"CP1256", "cp1256 windows-1256 x-cp1256"},
    {"CP1257", "cp1257 windows-1257 x-cp1257"},
    {"CP1258", "cp1258 windows-1258 x-cp1258"},
};

// The loop walks the words: end is the next blank or the list's end, and begin jumps one past it.
// For "utf8" in "utf-8 utf8", the word at 0..5 fails, begin becomes 6, and "utf8" matches.
bool lists_label(std::string_view labels, std::string_view label) {
  for (std::size_t begin = 0; begin < labels.size();) {
    const std::size_t end = std::min(labels.find(' ', begin), labels.size());
    if (labels.substr(begin, end - begin) == label) return true;
    begin = end + 1;
  }
  return false;
}

std::string_view charset_of(std::string_view name) {
  // Trimming and lower-casing come before the lookup, so " UTF-8 " and "utf-8" both give UTF-8.
  const GbkText label = to_lower_case(trim_text(name));
  for (const auto& entry : charsets) {
    if (lists_label(entry.labels, label)) return entry.charset;
  }
  return stream_default_charset;
}

// Only the three Unicode charsets have a mark to skip. The others return an empty view, which the
// caller treats as no mark.
std::string_view byte_order_mark(std::string_view charset) {
  if (charset == "UTF-8") return "\xEF\xBB\xBF";
  if (charset == "UTF-16LE") return "\xFF\xFE";
  if (charset == "UTF-16BE") return "\xFE\xFF";
  return {};
}

}  // namespace

GbkText read_text_in_charset(std::string_view bytes, std::string_view charset_name) {
  const std::string_view charset = charset_of(charset_name);
  // HZ is checked first: it bypasses both the mark step and convert_charset.
  if (charset == hz_charset) return hz_to_gbk(bytes);
  const std::string_view mark = byte_order_mark(charset);
  // The mark is removed only when the bytes start with it, so a UTF-16LE body without one is
  // converted whole.
  if (!mark.empty() && bytes.starts_with(mark)) bytes.remove_prefix(mark.size());
  // A failed conversion gives empty text, not part of the text; CP936 as the target is what makes
  // the result GBK.
  return convert_charset(bytes, std::string(charset), "CP936").value_or(GbkText());
}
