#include "web/regex/regex_dialect.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::uint32_t max_repeat = 65535;  // the engine's largest repeat count

bool is_digit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool is_octal(char16_t c) { return c >= u'0' && c <= u'7'; }
bool is_surrogate(std::uint32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

int hex_value(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// One character written so that the engine reads it as itself: letters and
// digits as they are, everything else as \x{...}.
void append_character(std::u16string& out, std::uint32_t c) {
  if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || is_digit(static_cast<char16_t>(c))) {
    out += static_cast<char16_t>(c);
    return;
  }
  static constexpr char16_t digits[] = u"0123456789abcdef";
  std::u16string hex;
  do {
    hex.insert(hex.begin(), digits[c % 16]);
    c /= 16;
  } while (c != 0);
  out += u"\\x{" + hex + u"}";
}

void append_number(std::u16string& out, std::uint32_t n) {
  for (char c : std::to_string(n)) out += static_cast<char16_t>(c);
}

// What an escape stands for.
struct Escape {
  enum class Kind { character, set, assertion, back_reference } kind;
  std::uint32_t value;  // the character, the set's letter (d D w W s S), b or B, the group number
};

// A class item: a range of characters, or a set escape when `set` is not 0.
struct ClassItem {
  std::uint32_t first = 0;
  std::uint32_t last = 0;
  char16_t set = 0;
};

// Translates in two passes. The first finds the repeated items that can match
// the empty text (as the offsets in the pattern where they begin); the second
// writes each of them inside a group of its own, after which a callout fails
// an iteration that matched the empty text. Those groups are numbered among
// the dialect's, so back references and the result's group table use the
// engine's numbers.
class Translator {
 public:
  Translator(std::u16string_view pattern, bool multiline, std::vector<std::size_t> checked_items)
      : pattern_(pattern), multiline_(multiline), checked_items_(std::move(checked_items)) {
    std::sort(checked_items_.begin(), checked_items_.end());
  }

  std::optional<EnginePattern> run() {
    while (at_ < pattern_.size()) {
      if (!term()) return std::nullopt;
    }
    if (!open_groups_.empty()) return std::nullopt;
    return EnginePattern{std::move(out_), std::move(engine_groups_)};
  }

  // Found by the pass: the repeated items that can match the empty text.
  const std::vector<std::size_t>& nullable_repeated_items() const { return nullable_repeated_items_; }

 private:
  bool more() const { return at_ < pattern_.size(); }
  char16_t peek(std::size_t ahead = 0) const {
    return at_ + ahead < pattern_.size() ? pattern_[at_ + ahead] : u'\0';
  }

  // Translates what begins at at_; false when the dialect rejects it.
  bool term() {
    const char16_t c = pattern_[at_];
    switch (c) {
      case u'|':
        ++at_;
        out_ += u'|';
        end_term();
        any_alternative_nullable_ = any_alternative_nullable_ || alternative_nullable_;
        alternative_nullable_ = true;
        can_repeat_ = false;
        return true;
      case u')':
        return close_group();
      case u'*':
      case u'+':
      case u'?':
        return quantifier();
      case u'{':
        if (quantifier_at(at_)) return quantifier();
        break;
      default:
        break;
    }
    begin_item();
    switch (c) {
      case u'(':
        return open_group();
      case u'^':
      case u'$':
        ++at_;
        append_assertion(anchor(c));
        return true;
      case u'.':
        ++at_;
        out_ += u"[^\\x{a}]";
        can_repeat_ = true;
        return true;
      case u'[':
        return character_class();
      case u'\\':
        return escape_term();
      default:
        append_atom(literal_character());
        return true;
    }
  }

  // --- repeated items that can match the empty text ---

  // What the last item was: where it began, whether it can match the empty
  // text, and the number of the group written around it (0 for none).
  struct Item {
    std::size_t begins = 0;
    bool nullable = false;
    std::uint32_t check_group = 0;
    std::size_t written_from = 0;  // where its translation begins in out_
  };

  // Adds the last item to its alternative and starts the next one, in its own
  // group when the first pass found it repeated and able to match the empty text.
  void begin_item() {
    end_term();
    item_ = Item{at_, false, 0, out_.size()};
    if (std::binary_search(checked_items_.begin(), checked_items_.end(), at_)) {
      out_ += u"(?:(";
      item_.check_group = next_engine_group();
    }
  }

  void end_term() {
    alternative_nullable_ = alternative_nullable_ && item_.nullable;
    item_.nullable = true;  // an empty term
  }

  // After the item's own group, the callout that fails an empty iteration.
  void close_checked_item() {
    if (item_.check_group == 0) return;
    out_ += u")(?C'";
    append_number(out_, item_.check_group);
    out_ += u"'))";
  }

  std::uint32_t next_engine_group() { return ++engine_group_count_; }

  std::u16string anchor(char16_t c) const {
    if (!multiline_) return c == u'^' ? u"\\A" : u"\\z";
    return c == u'^' ? u"(?<![^\\x{a}\\x{d}])" : u"(?![^\\x{a}\\x{d}])";
  }

  // The character at at_, in a class or out of one; a pair of surrogate
  // halves written as they are is one character.
  std::uint32_t literal_character() {
    const char16_t c = pattern_[at_++];
    if (c < 0xD800 || c > 0xDBFF || peek() < 0xDC00 || peek() > 0xDFFF) return c;
    return 0x10000 + ((c - 0xD800) << 10) + (pattern_[at_++] - 0xDC00);
  }

  // Like any assertion, it matches the empty text, so a repetition past its
  // minimum takes no iteration of it alone; it cannot be repeated itself.
  void append_assertion(std::u16string_view written) {
    out_ += written;
    item_.nullable = true;
    can_repeat_ = false;
  }

  void append_atom(std::uint32_t c) {
    if (is_surrogate(c)) {
      out_ += u"(?:(?!))";  // no subject holds a lone half
    } else {
      append_character(out_, c);
    }
    can_repeat_ = true;
  }

  bool open_group() {
    ++at_;
    open_groups_.push_back({GroupKind::capturing, item_, alternative_nullable_, any_alternative_nullable_});
    alternative_nullable_ = true;
    any_alternative_nullable_ = false;
    item_.nullable = true;
    GroupKind kind = GroupKind::capturing;
    if (peek() == u'?') {
      switch (peek(1)) {
        case u':':
          kind = GroupKind::plain;
          break;
        case u'=':
        case u'!':
          kind = GroupKind::lookahead;
          break;
        default:
          return false;  // inline options, named groups, lookbehinds, comments
      }
      out_ += kind == GroupKind::plain ? u"(?:" : (peek(1) == u'=' ? u"(?:(?=" : u"(?:(?!");
      at_ += 2;
    } else {
      out_ += u'(';
      ++groups_opened_;
      engine_groups_.push_back(next_engine_group());
    }
    open_groups_.back().kind = kind;
    can_repeat_ = false;
    return true;
  }

  bool close_group() {
    if (open_groups_.empty()) return false;
    ++at_;
    const OpenGroup group = open_groups_.back();
    open_groups_.pop_back();
    out_ += group.kind == GroupKind::lookahead ? u"))" : u")";
    end_term();
    const bool nullable =
        group.kind == GroupKind::lookahead || any_alternative_nullable_ || alternative_nullable_;
    alternative_nullable_ = group.alternative_nullable;
    any_alternative_nullable_ = group.any_alternative_nullable;
    item_ = group.item;
    item_.nullable = nullable;
    can_repeat_ = true;
    return true;
  }

  // Reads a decimal number at at_ (at least one digit), saturating above max_repeat.
  std::uint32_t number() {
    std::uint32_t value = 0;
    while (is_digit(peek())) {
      value = std::min<std::uint32_t>(value * 10 + (peek() - u'0'), max_repeat + 1);
      ++at_;
    }
    return value;
  }

  // Whether "{n}", "{n,}" or "{n,m}" begins at `from`.
  bool quantifier_at(std::size_t from) const {
    std::size_t i = from + 1;
    const auto digits = [&] {
      const std::size_t start = i;
      while (i < pattern_.size() && is_digit(pattern_[i])) ++i;
      return i > start;
    };
    if (!digits()) return false;
    if (i < pattern_.size() && pattern_[i] == u',') {
      ++i;
      digits();
    }
    return i < pattern_.size() && pattern_[i] == u'}';
  }

  // A quantifier as read: its counts, and how the engine writes it.
  struct Repeat {
    std::uint32_t min = 0;
    std::uint32_t max = 0;
    bool unbounded = false;
    bool lazy = false;
    std::u16string written;
  };

  bool quantifier() {
    if (!can_repeat_) return false;  // nothing to repeat
    close_checked_item();
    const std::optional<Repeat> repeat = read_quantifier();
    if (!repeat) return false;
    // Past the minimum, the dialect's repetition never takes an empty
    // iteration; the engine's would, and end there.
    if (repeat->min == 0 && item_.nullable) nullable_repeated_items_.push_back(item_.begins);
    const bool past_minimum = repeat->unbounded || repeat->max > repeat->min;
    if (repeat->min > 0 && past_minimum && item_.nullable && !holds_group(item_.written_from)) {
      write_minimum_apart(*repeat);
    } else {
      out_ += repeat->written;
    }
    item_.nullable = item_.nullable || repeat->min == 0;
    can_repeat_ = false;
    return true;
  }

  std::optional<Repeat> read_quantifier() {
    Repeat repeat;
    const char16_t c = pattern_[at_++];
    if (c != u'{') {
      repeat.min = c == u'+' ? 1 : 0;
      repeat.max = c == u'?' ? 1 : 0;
      repeat.unbounded = c != u'?';
      repeat.written = c;
    } else {
      repeat.min = number();
      const bool range = peek() == u',';
      if (range) ++at_;
      repeat.unbounded = range && !is_digit(peek());
      repeat.max = range && !repeat.unbounded ? number() : repeat.min;
      ++at_;  // "}"
      if (repeat.min > max_repeat || repeat.max > max_repeat || repeat.min > repeat.max) return std::nullopt;
      repeat.written = u"{";
      append_number(repeat.written, repeat.min);
      if (range) repeat.written += u',';
      if (range && !repeat.unbounded) append_number(repeat.written, repeat.max);
      repeat.written += u'}';
    }
    repeat.lazy = peek() == u'?';
    if (repeat.lazy) {
      ++at_;
      repeat.written += u'?';
    }
    return repeat;
  }

  // Whether the translation from `from` on opens a capturing group: every "("
  // written is syntax (a literal one is written as an escape).
  bool holds_group(std::size_t from) const {
    for (std::size_t i = out_.find(u'(', from); i != std::u16string::npos; i = out_.find(u'(', i + 1)) {
      if (i + 1 >= out_.size() || out_[i + 1] != u'?') return true;
    }
    return false;
  }

  // Writes X{n,m} as X{n} followed by X{0,m-n} whose iterations must not be
  // empty. The item is written twice, so this serves only an item without
  // groups; see regex_dialect.h for the others.
  void write_minimum_apart(const Repeat& repeat) {
    const std::u16string item = out_.substr(item_.written_from);
    out_.resize(item_.written_from);
    out_ += u"(?:" + item + u"){";
    append_number(out_, repeat.min);
    out_ += u"}(?:(" + item;
    const std::uint32_t check_group = next_engine_group();
    out_ += u")(?C'";
    append_number(out_, check_group);
    out_ += u"')){0,";
    if (!repeat.unbounded) append_number(out_, repeat.max - repeat.min);
    out_ += repeat.lazy ? u"}?" : u"}";
  }

  // --- escapes ---

  // Reads the escape after a backslash at at_ - 1. Inside a class \b is a
  // backspace and digits are never back references.
  Escape escape(bool in_class) {
    const char16_t c = pattern_[at_++];
    switch (c) {
      case u'd':
      case u'D':
      case u'w':
      case u'W':
      case u's':
      case u'S':
        return {Escape::Kind::set, c};
      case u'b':
        return in_class ? Escape{Escape::Kind::character, 0x08} : Escape{Escape::Kind::assertion, c};
      case u'B':
        return {in_class ? Escape::Kind::character : Escape::Kind::assertion, c};
      case u'f':
        return {Escape::Kind::character, 0x0C};
      case u'n':
        return {Escape::Kind::character, 0x0A};
      case u'r':
        return {Escape::Kind::character, 0x0D};
      case u't':
        return {Escape::Kind::character, 0x09};
      case u'v':
        return {Escape::Kind::character, 0x0B};
      case u'c':
        if (const char16_t letter = peek(); (letter | 0x20) >= u'a' && (letter | 0x20) <= u'z') {
          ++at_;
          return {Escape::Kind::character, static_cast<std::uint32_t>(letter % 32)};
        }
        return {Escape::Kind::character, c};
      case u'x':
      case u'u':
        return {Escape::Kind::character, hex_escape(c == u'x' ? 2 : 4).value_or(c)};
      default:
        if (is_digit(c)) return decimal_escape(c, in_class);
        return {Escape::Kind::character, c};
    }
  }

  // The code unit of exactly `digits` hex digits at at_, taken when all are there.
  std::optional<std::uint32_t> hex_escape(std::size_t digits) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < digits; ++i) {
      const int digit = hex_value(peek(i));
      if (digit < 0) return std::nullopt;
      value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    at_ += digits;
    return value;
  }

  // A back reference when enough groups opened before it, else an octal escape
  // (or the digit itself for 8 and 9). `first` is already read.
  Escape decimal_escape(char16_t first, bool in_class) {
    if (!in_class && first != u'0') {
      const std::uint32_t one = first - u'0';
      if (is_digit(peek()) && one * 10 + (peek() - u'0') <= groups_opened_) {
        return {Escape::Kind::back_reference, one * 10 + (pattern_[at_++] - u'0')};
      }
      if (one <= groups_opened_) return {Escape::Kind::back_reference, one};
    }
    if (!is_octal(first)) return {Escape::Kind::character, first};
    std::uint32_t value = first - u'0';
    const std::size_t more_digits = first <= u'3' ? 2 : 1;
    for (std::size_t i = 0; i < more_digits && is_octal(peek()); ++i)
      value = value * 8 + (pattern_[at_++] - u'0');
    return {Escape::Kind::character, value};
  }

  bool escape_term() {
    ++at_;
    if (!more()) return false;  // a backslash at the end
    const Escape e = escape(false);
    switch (e.kind) {
      case Escape::Kind::character:
        append_atom(e.value);
        return true;
      case Escape::Kind::set:
        out_ += u'\\';
        out_ += static_cast<char16_t>(e.value);
        can_repeat_ = true;
        return true;
      case Escape::Kind::assertion:
        append_assertion(e.value == u'b' ? u"\\b" : u"\\B");
        return true;
      case Escape::Kind::back_reference:
        // In a group of its own: PCRE2 10.42's JIT loses matches where a
        // quantifier repeats a bare reference to a group that took no part.
        out_ += u"(?:\\g{";
        append_number(out_, engine_groups_[e.value - 1]);
        out_ += u"})";
        item_.nullable = true;  // the group's text may be empty, or it took no part
        can_repeat_ = true;
        return true;
    }
    return false;
  }

  // --- classes ---

  // One class atom at at_ (not "]"): a character or a set.
  std::optional<ClassItem> class_atom() {
    if (peek() != u'\\') {
      const std::uint32_t c = literal_character();
      return ClassItem{c, c};
    }
    ++at_;
    if (!more()) return std::nullopt;
    const Escape e = escape(true);
    if (e.kind == Escape::Kind::set) return ClassItem{0, 0, static_cast<char16_t>(e.value)};
    return ClassItem{e.value, e.value};
  }

  bool character_class() {
    ++at_;
    const bool negated = peek() == u'^';
    if (negated) ++at_;
    std::vector<ClassItem> items;
    while (more() && peek() != u']') {
      std::optional<ClassItem> first = class_atom();
      if (!first) return false;
      if (peek() != u'-' || peek(1) == u']' || at_ + 1 >= pattern_.size()) {
        items.push_back(*first);
        continue;
      }
      ++at_;  // "-"
      std::optional<ClassItem> last = class_atom();
      if (!last) return false;
      if (first->set == 0 && last->set == 0) {
        if (first->first > last->first) return false;
        items.push_back({first->first, last->first});
      } else {  // a set at either end: the dash stands for itself
        items.insert(items.end(), {*first, ClassItem{u'-', u'-'}, *last});
      }
    }
    if (!more()) return false;  // no closing bracket
    ++at_;
    append_class(items, negated);
    can_repeat_ = true;
    return true;
  }

  // Writes the class; surrogate halves are left out, as no subject holds one.
  void append_class(const std::vector<ClassItem>& items, bool negated) {
    std::u16string body;
    for (const ClassItem& item : items) {
      if (item.set != 0) {
        body += u'\\';
        body += item.set;
        continue;
      }
      if (item.first < 0xD800) append_range(body, item.first, std::min<std::uint32_t>(item.last, 0xD7FF));
      if (item.last > 0xDFFF) append_range(body, std::max<std::uint32_t>(item.first, 0xE000), item.last);
    }
    if (body.empty()) {
      out_ += negated ? u"[\\x{0}-\\x{10ffff}]" : u"(?:(?!))";
      return;
    }
    out_ += negated ? u"[^" : u"[";
    out_ += body;
    out_ += u']';
  }

  static void append_range(std::u16string& out, std::uint32_t first, std::uint32_t last) {
    append_character(out, first);
    if (last == first) return;
    out += u'-';
    append_character(out, last);
  }

  enum class GroupKind { capturing, plain, lookahead };

  // A group being read, with the state of the alternative around it.
  struct OpenGroup {
    GroupKind kind;
    Item item;
    bool alternative_nullable;
    bool any_alternative_nullable;
  };

  std::u16string_view pattern_;
  bool multiline_;
  std::vector<std::size_t> checked_items_;
  std::size_t at_ = 0;
  std::u16string out_;
  std::vector<OpenGroup> open_groups_;
  std::uint32_t groups_opened_ = 0;
  bool can_repeat_ = false;
  std::uint32_t engine_group_count_ = 0;
  std::vector<std::uint32_t> engine_groups_;  // the engine's number of each group of the dialect
  Item item_;
  bool alternative_nullable_ = true;       // every term so far of the alternative being read can
  bool any_alternative_nullable_ = false;  // an earlier alternative of the same group can
  std::vector<std::size_t> nullable_repeated_items_;
};

}  // namespace

std::optional<EnginePattern> dialect_to_engine_pattern(std::u16string_view pattern, bool multiline) {
  Translator first(pattern, multiline, {});
  std::optional<EnginePattern> plain = first.run();
  if (!plain || first.nullable_repeated_items().empty()) return plain;
  return Translator(pattern, multiline, first.nullable_repeated_items()).run();
}
