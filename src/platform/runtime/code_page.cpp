#include "platform/runtime/code_page.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <utility>

namespace {

struct IconvCloser {
  void operator()(iconv_t cd) const { iconv_close(cd); }
};
using IconvHandle = std::unique_ptr<std::remove_pointer_t<iconv_t>, IconvCloser>;

// Opening a converter loads iconv's charset module, which costs far more than
// converting a short text, so each thread keeps the converters it has used.
// A null entry remembers a charset pair that iconv does not know.
iconv_t converter(const std::string& from, const std::string& to) {
  thread_local std::map<std::pair<std::string, std::string>, IconvHandle> converters;
  auto [entry, inserted] = converters.try_emplace({from, to});
  if (inserted) {
    iconv_t cd = iconv_open(to.c_str(), from.c_str());
    // iconv_open reports failure as (iconv_t)-1.
    if (cd != reinterpret_cast<iconv_t>(-1)) entry->second.reset(cd);  // NOLINT(performance-no-int-to-ptr)
  }
  iconv_t cd = entry->second.get();
  if (cd) iconv(cd, nullptr, nullptr, nullptr, nullptr);  // a fresh shift state for every text
  return cd;
}

// How many input bytes an unconvertible unit at the front of `rest` takes, so
// that a bad unit never shifts the alignment of the rest.
using UnitWidth = size_t (*)(std::string_view rest);

size_t one_byte(std::string_view /*rest*/) { return 1; }
size_t two_bytes(std::string_view /*rest*/) { return 2; }
size_t four_bytes(std::string_view /*rest*/) { return 4; }

// In code page 936 a lead byte and a well-formed trail byte are one character
// even where iconv has no mapping for the pair (the user-defined areas, for one).
size_t gbk_character(std::string_view rest) {
  if (rest.size() < 2) return 1;
  const auto lead = static_cast<unsigned char>(rest[0]);
  const auto trail = static_cast<unsigned char>(rest[1]);
  const bool is_lead = lead >= 0x81 && lead <= 0xFE;
  const bool is_trail = trail >= 0x40 && trail <= 0xFE && trail != 0x7F;
  return is_lead && is_trail ? 2 : 1;
}

UnitWidth unit_width(std::string charset) {
  for (char& c : charset) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (charset.rfind("UTF-16", 0) == 0 || charset.rfind("UCS-2", 0) == 0) return two_bytes;
  if (charset.rfind("UTF-32", 0) == 0 || charset.rfind("UCS-4", 0) == 0) return four_bytes;
  if (charset == "CP936" || charset == "GBK") return gbk_character;
  return one_byte;
}

// Input is converted a piece at a time, so that its UTF-32 form between the
// two legs stays small beside a long text and in the processor's caches.
constexpr size_t piece_bytes = size_t{64} * 1024;

// Longer than any sequence iconv can find cut off at the end of a piece.
constexpr size_t longest_sequence = 16;

// Runs input through the converter, appending the result to `out`, and gives
// how many input bytes it took: all of them when `last`; otherwise a sequence
// cut off by the end of the piece is left for the next one. Where the input
// cannot be converted, one unit of `width` is dropped and `replacement` is
// written.
size_t feed(iconv_t cd, std::string_view input, bool last, UnitWidth width, std::string_view replacement,
            std::string& out) {
  // Not zeroed: only what the converter writes is read, and the program
  // converts hundreds of short texts at start.
  std::array<char, 16384> buffer;
  auto* in = const_cast<char*>(input.data());
  size_t in_left = input.size();
  while (in_left > 0) {
    char* dst = buffer.data();
    size_t dst_left = buffer.size();
    size_t r = iconv(cd, &in, &in_left, &dst, &dst_left);
    out.append(buffer.data(), buffer.size() - dst_left);
    if (r != static_cast<size_t>(-1) || errno == E2BIG) continue;
    if (errno == EINVAL && !last && in_left < longest_sequence) break;
    // EILSEQ, or EINVAL at the very end: an unconvertible or incomplete sequence.
    out += replacement;
    size_t n = std::min(width(std::string_view(in, in_left)), in_left);
    in += n;
    in_left -= n;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  return input.size() - in_left;
}

// Appends what returns the converter to its initial shift state.
void finish(iconv_t cd, std::string& out) {
  std::array<char, 64> buffer{};
  char* dst = buffer.data();
  size_t dst_left = buffer.size();
  iconv(cd, nullptr, nullptr, &dst, &dst_left);
  out.append(buffer.data(), buffer.size() - dst_left);
}

std::string convert_whole(iconv_t cd, std::string_view input, UnitWidth width, std::string_view replacement) {
  std::string out;
  feed(cd, input, true, width, replacement, out);
  finish(cd, out);
  return out;
}

// The C library's converters drop the tag characters U+E0000-U+E007F where
// the target has no form for them, instead of reporting them as unconvertible
// like any other character. For such a target they become "?" beforehand.
bool drops_tag_characters(const std::string& to) {
  thread_local std::map<std::string, bool> known;
  auto [entry, inserted] = known.try_emplace(to);
  if (inserted) {
    const char32_t tag = 0xE0041;
    const std::string_view wide_tag(reinterpret_cast<const char*>(&tag), sizeof tag);
    entry->second = convert_whole(converter("WCHAR_T", to), wide_tag, four_bytes, "").empty();
  }
  return entry->second;
}

void replace_tag_characters(std::string& code_points) {
  for (size_t at = 0; at + 4 <= code_points.size(); at += 4) {
    char32_t c = 0;
    std::memcpy(&c, code_points.data() + at, 4);
    if (c >= 0xE0000 && c <= 0xE007F) code_points.replace(at, 4, "?\0\0\0", 4);
  }
}

std::string convert_known(std::string_view bytes, const char* from, const char* to) {
  return convert_charset(bytes, from, to).value_or(std::string());
}

}  // namespace

std::optional<std::string> convert_charset(std::string_view bytes, const std::string& from,
                                           const std::string& to) {
  // Through UTF-32 in two steps, so that a bad input byte and a character the
  // target cannot hold each become exactly one "?". The second step reads the
  // same code points as the C library's own wide characters: from there it is
  // one conversion, whereas from UTF-32LE the library goes through its wide form
  // and redoes that first leg of the input after every character the target
  // cannot hold, which made such texts convert at a few hundred KB/s.
  static_assert(std::endian::native == std::endian::little, "WCHAR_T is UTF-32LE here");
  if (!converter(from, "WCHAR_T") || !converter("WCHAR_T", to)) return std::nullopt;
  iconv_t question = converter("ASCII", to);
  if (!question) return std::nullopt;
  const std::string target_question = convert_whole(question, "?", one_byte, "");
  const bool tags_dropped = drops_tag_characters(to);

  iconv_t decode = converter(from, "WCHAR_T");
  iconv_t encode = converter("WCHAR_T", to);
  const std::string_view wide_question("?\0\0\0", 4);
  const UnitWidth width = unit_width(from);
  std::string out;
  out.reserve(bytes.size());  // GBK and UTF-16 take about as many bytes; a longer result grows
  std::string code_points;
  const auto encode_code_points = [&] {
    if (tags_dropped) replace_tag_characters(code_points);
    feed(encode, code_points, true, four_bytes, target_question, out);
    code_points.clear();
  };
  while (!bytes.empty()) {
    const std::string_view piece = bytes.substr(0, piece_bytes);
    bytes.remove_prefix(feed(decode, piece, piece.size() == bytes.size(), width, wide_question, code_points));
    encode_code_points();
  }
  finish(decode, code_points);
  encode_code_points();
  finish(encode, out);
  return out;
}

// UTF-16LE is the native form of char16_t here (see convert_charset).
std::u16string gbk_to_utf16(std::string_view text) {
  const std::string bytes = convert_known(text, "CP936", "UTF-16LE");
  std::u16string out(bytes.size() / 2, u'\0');
  std::memcpy(out.data(), bytes.data(), out.size() * 2);
  return out;
}

GbkText utf16_to_gbk(std::u16string_view text) {
  return convert_known(std::string_view(reinterpret_cast<const char*>(text.data()), text.size() * 2),
                       "UTF-16LE", "CP936");
}

std::string gbk_to_utf8(std::string_view text) { return convert_known(text, "CP936", "UTF-8"); }

GbkText utf8_to_gbk(std::string_view text) { return convert_known(text, "UTF-8", "CP936"); }

ByteSet ansi_to_utf16(const GbkText& text, bool drop_terminator) {
  if (text.empty()) return {};
  // Like the Windows call over a terminated string: the text ends at its first zero.
  ByteSet out = to_byte_set(convert_known(std::string_view(text.c_str()), "CP936", "UTF-16LE"));
  if (!drop_terminator) out.insert(out.end(), {0, 0});
  return out;
}

GbkText utf16_to_ansi(const ByteSet& bytes) {
  std::string_view units = as_chars(bytes).substr(0, bytes.size() / 2 * 2);
  GbkText text = convert_known(units, "UTF-16LE", "CP936");
  return text.substr(0, text.find('\0'));
}
