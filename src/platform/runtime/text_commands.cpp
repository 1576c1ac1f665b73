#include "platform/runtime/text_commands.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

bool is_lead_byte(char byte) {
  const auto value = static_cast<unsigned char>(byte);
  return value >= 0x81 && value <= 0xFE;
}

// Bytes of the character that begins at offset: a lead byte takes the byte
// after it along; a lead byte that ends the text stands alone.
std::size_t char_length(std::string_view text, std::size_t offset) {
  return is_lead_byte(text[offset]) && offset + 1 < text.size() ? 2 : 1;
}

// Calls visit(character, offset) for every character of the text, in order.
template <typename Visit>
void for_each_character(std::string_view text, Visit visit) {
  for (std::size_t offset = 0; offset < text.size();) {
    const std::size_t length = char_length(text, offset);
    visit(text.substr(offset, length), offset);
    offset += length;
  }
}

constexpr std::string_view full_width_space = "\xA1\xA1";

bool is_space(std::string_view character) { return character == " " || character == full_width_space; }

// Where the characters of a text begin. GBK can only be read from its start,
// so the walk keeps its place and must be asked about rising offsets; a search
// thus reads the text once however many candidates it checks.
class CharacterWalk {
 public:
  explicit CharacterWalk(std::string_view source) : text(source) {}

  std::size_t first_start_at_or_after(std::size_t offset) {
    while (next < offset && next < text.size()) next += char_length(text, next);
    return next;
  }
  bool starts_character(std::size_t offset) { return first_start_at_or_after(offset) == offset; }

 private:
  std::string_view text;
  std::size_t next = 0;
};

// Calls on_match(offset) for every offset at or after from where the
// (non-empty) sought bytes occur, rising, until on_match returns false.
// Knuth-Morris-Pratt, so the text is read once whatever sought holds.
template <typename OnMatch>
void scan_occurrences(std::string_view text, std::string_view sought, std::size_t from, OnMatch on_match) {
  // border[i]: the longest proper prefix of sought[0..i] that also ends it.
  std::vector<std::size_t> border(sought.size(), 0);
  for (std::size_t i = 1, k = 0; i < sought.size(); ++i) {
    while (k > 0 && sought[i] != sought[k]) k = border[k - 1];
    if (sought[i] == sought[k]) ++k;
    border[i] = k;
  }
  std::size_t matched = 0;
  for (std::size_t i = from; i < text.size(); ++i) {
    if (matched == 0) {  // nothing under way: jump to the next possible first byte
      const void* hit = std::memchr(text.data() + i, sought[0], text.size() - i);
      if (hit == nullptr) return;
      i = static_cast<std::size_t>(static_cast<const char*>(hit) - text.data());
    }
    while (matched > 0 && text[i] != sought[matched]) matched = border[matched - 1];
    if (text[i] == sought[matched]) ++matched;
    if (matched == sought.size()) {
      if (!on_match(i + 1 - matched)) return;
      matched = border[matched - 1];
    }
  }
}

// The occurrences that searching again after each find gives: at character
// starts and not overlapping.
std::vector<std::size_t> successive_occurrences(std::string_view text, std::string_view sought) {
  std::vector<std::size_t> found;
  if (sought.empty()) return found;
  CharacterWalk walk(text);
  std::size_t resume = 0;
  scan_occurrences(text, sought, 0, [&](std::size_t offset) {
    if (offset >= resume && walk.starts_character(offset)) {
      found.push_back(offset);
      resume = offset + sought.size();
    }
    return true;
  });
  return found;
}

int position_of(std::size_t offset) { return static_cast<int>(offset) + 1; }

// The text with full-width ASCII forms (A3 A1..A3 FE) and the full-width space
// written as their ASCII bytes.
std::string to_half_width(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for_each_character(text, [&](std::string_view character, std::size_t) {
    const auto trail = character.size() == 2 ? static_cast<unsigned char>(character[1]) : 0;
    if (character == full_width_space) {
      out += ' ';
    } else if (static_cast<unsigned char>(character[0]) == 0xA3 && trail >= 0xA1 && trail <= 0xFE) {
      out += static_cast<char>(trail - 0x80);
    } else {
      out += character;
    }
  });
  return out;
}

}  // namespace

int find_text(std::string_view text, std::string_view sought, int start, bool ignore_case) {
  if (ignore_case) return find_text(to_lower_case(text), to_lower_case(sought), start, false);
  const std::size_t from = start < 1 ? 0 : static_cast<std::size_t>(start) - 1;
  if (from >= text.size()) return -1;
  if (sought.empty()) return 1;
  CharacterWalk walk(text);
  int found = -1;
  scan_occurrences(text, sought, from, [&](std::size_t offset) {
    if (!walk.starts_character(offset)) return true;
    found = position_of(offset);
    return false;
  });
  return found;
}

int find_text_reverse(std::string_view text, std::string_view sought, int start, bool ignore_case) {
  if (ignore_case) return find_text_reverse(to_lower_case(text), to_lower_case(sought), start, false);
  const bool whole = start < 1 || static_cast<std::size_t>(start) > text.size();
  const std::string_view before_start = whole ? text : text.substr(0, static_cast<std::size_t>(start) - 1);
  if (sought.empty()) return before_start.empty() ? -1 : 1;
  CharacterWalk walk(text);
  int found = -1;
  scan_occurrences(before_start, sought, 0, [&](std::size_t offset) {
    if (walk.starts_character(offset)) found = position_of(offset);
    return true;
  });
  return found;
}

std::vector<GbkText> split_text(std::string_view text, std::string_view separator) {
  std::vector<GbkText> parts;
  std::size_t begin = 0;
  for (const std::size_t offset : successive_occurrences(text, separator)) {
    parts.emplace_back(text.substr(begin, offset - begin));
    begin = offset + separator.size();
  }
  if (begin < text.size()) parts.emplace_back(text.substr(begin));
  return parts;
}

GbkText trim_text(std::string_view text) {
  std::size_t begin = text.size();
  std::size_t end = text.size();
  for_each_character(text, [&](std::string_view character, std::size_t offset) {
    if (is_space(character)) return;
    if (begin == text.size()) begin = offset;
    end = offset + character.size();
  });
  return GbkText(text.substr(begin, end - begin));
}

GbkText remove_all_spaces(std::string_view text) {
  GbkText out;
  for_each_character(text, [&](std::string_view character, std::size_t) {
    if (!is_space(character)) out += character;
  });
  return out;
}

GbkText to_lower_case(std::string_view text) {
  GbkText out(text);
  for_each_character(text, [&](std::string_view character, std::size_t offset) {
    if (character.size() == 1 && character[0] >= 'A' && character[0] <= 'Z') out[offset] += 'a' - 'A';
  });
  return out;
}

GbkText text_left(std::string_view text, int count) {
  return count <= 0 ? GbkText() : GbkText(text.substr(0, static_cast<std::size_t>(count)));
}

GbkText text_right(std::string_view text, int count) {
  if (count <= 0) return GbkText();
  const std::size_t length = std::min(text.size(), static_cast<std::size_t>(count));
  return GbkText(text.substr(text.size() - length));
}

GbkText text_mid(std::string_view text, int start, int count) {
  const std::size_t from = start < 1 ? 0 : static_cast<std::size_t>(start) - 1;
  if (count <= 0 || from >= text.size()) return GbkText();
  return GbkText(text.substr(from, static_cast<std::size_t>(count)));
}

GbkText replace_all(std::string_view text, std::string_view from, std::string_view to, bool ignore_case) {
  // Lowering keeps every byte in its place, so the occurrences fall where they do in the text.
  const std::vector<std::size_t> occurrences =
      ignore_case ? successive_occurrences(to_lower_case(text), to_lower_case(from))
                  : successive_occurrences(text, from);
  GbkText out;
  std::size_t begin = 0;
  for (const std::size_t offset : occurrences) {
    out.append(text.substr(begin, offset - begin)).append(to);
    begin = offset + from.size();
  }
  return out.append(text.substr(begin));
}

std::int32_t to_integer(std::string_view text) {
  const std::string ascii = to_half_width(text);
  std::size_t i = ascii.find_first_not_of(" \t\n\v\f\r");
  if (i == std::string::npos) return 0;
  const bool negative = ascii[i] == '-';
  if (ascii[i] == '-' || ascii[i] == '+') ++i;
  // Too many digits hold at the nearest int32 limit, as the C library's
  // conversion does, rather than wrapping round to a number of the other sign.
  const std::int64_t limit = negative ? -std::int64_t{std::numeric_limits<std::int32_t>::min()}
                                      : std::int64_t{std::numeric_limits<std::int32_t>::max()};
  std::int64_t value = 0;
  for (; i < ascii.size() && ascii[i] >= '0' && ascii[i] <= '9'; ++i) {
    value = std::min(value * 10 + (ascii[i] - '0'), limit);
  }
  return static_cast<std::int32_t>(negative ? -value : value);
}
