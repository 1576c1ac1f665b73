#include "platform/runtime/code_page.h"

#include <iconv.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cerrno>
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

// Runs the whole input through the converter. Where the input cannot be
// converted, one unit of `width` is dropped and `replacement` is written.
std::string run(iconv_t cd, std::string_view input, UnitWidth width, std::string_view replacement) {
  std::string out;
  out.reserve(input.size() * 2 + 16);
  std::string chunk(4096, '\0');
  auto* in = const_cast<char*>(input.data());
  size_t in_left = input.size();
  while (in_left > 0) {
    char* dst = chunk.data();
    size_t dst_left = chunk.size();
    size_t r = iconv(cd, &in, &in_left, &dst, &dst_left);
    out.append(chunk.data(), chunk.size() - dst_left);
    if (r != static_cast<size_t>(-1) || errno == E2BIG) continue;
    // EILSEQ or EINVAL: an unconvertible or incomplete sequence.
    out += replacement;
    size_t n = std::min(width(std::string_view(in, in_left)), in_left);
    in += n;
    in_left -= n;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  char* dst = chunk.data();
  size_t dst_left = chunk.size();
  iconv(cd, nullptr, nullptr, &dst, &dst_left);
  out.append(chunk.data(), chunk.size() - dst_left);
  return out;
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
  iconv_t decode = converter(from, "UTF-32LE");
  iconv_t encode = converter("WCHAR_T", to);
  iconv_t question = converter("ASCII", to);
  if (!decode || !encode || !question) return std::nullopt;
  const std::string_view wide_question("?\0\0\0", 4);
  std::string code_points = run(decode, bytes, unit_width(from), wide_question);
  std::string target_question = run(question, "?", one_byte, "");
  return run(encode, code_points, four_bytes, target_question);
}

std::u16string gbk_to_utf16(std::string_view text) {
  std::string bytes = convert_known(text, "CP936", "UTF-16LE");
  std::u16string out(bytes.size() / 2, u'\0');
  for (size_t i = 0; i < out.size(); ++i) {
    out[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                   (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
  }
  return out;
}

GbkText utf16_to_gbk(std::u16string_view text) {
  std::string bytes;
  bytes.reserve(text.size() * 2);
  for (char16_t unit : text) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return convert_known(bytes, "UTF-16LE", "CP936");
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
