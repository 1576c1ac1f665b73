#include "web/regex/regex_replacement.h"

#include <utility>

namespace {

bool is_digit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The result being built, which refuses to grow past replaced_units_limit.
class BoundedText {
 public:
  void append(std::u16string_view units) {
    if (units.size() > replaced_units_limit - text_.size()) {
      full_ = true;
      return;
    }
    text_ += units;
  }
  void append(char16_t unit) { append(std::u16string_view(&unit, 1)); }
  bool full() const { return full_; }
  std::u16string take() { return std::move(text_); }

 private:
  std::u16string text_;
  bool full_ = false;
};

// Appends the expansion of the "$" form that starts at replacement[at] and gives
// how many units it took; 0 when the dollar sign is a plain character.
std::size_t expand_dollar(const MatchList& matches, std::size_t match, std::u16string_view replacement,
                          std::size_t at, BoundedText& out) {
  if (at + 1 >= replacement.size()) return 0;
  const std::u16string_view subject = matches.subject();
  const std::u16string_view whole = matches.group(match, 0).value_or(std::u16string_view());
  const std::size_t start = matches.first_index(match);
  const char16_t next = replacement[at + 1];
  switch (next) {
    case u'$':
      out.append(u'$');
      return 2;
    case u'&':
      out.append(whole);
      return 2;
    case u'`':
      out.append(subject.substr(0, start));
      return 2;
    case u'\'':
      out.append(subject.substr(start + whole.size()));
      return 2;
    default:
      break;
  }
  if (!is_digit(next)) return 0;
  const std::size_t groups = matches.group_count();
  std::size_t number = next - u'0';
  std::size_t taken = 2;
  if (at + 2 < replacement.size() && is_digit(replacement[at + 2])) {
    std::size_t pair = number * 10 + (replacement[at + 2] - u'0');
    if (pair >= 1 && pair <= groups) {
      number = pair;
      taken = 3;
    }
  }
  if (number < 1 || number > groups) return 0;
  out.append(matches.group(match, number).value_or(std::u16string_view()));
  return taken;
}

void append_expansion(const MatchList& matches, std::size_t match, std::u16string_view replacement,
                      BoundedText& out) {
  for (std::size_t at = 0; at < replacement.size() && !out.full();) {
    std::size_t taken = replacement[at] == u'$' ? expand_dollar(matches, match, replacement, at, out) : 0;
    if (taken == 0) {
      out.append(replacement[at]);
      taken = 1;
    }
    at += taken;
  }
}

}  // namespace

std::optional<std::u16string> replace_matches(const MatchList& matches, std::u16string_view replacement,
                                              ExecutionBudget budget) {
  const std::u16string_view subject = matches.subject();
  BoundedText out;
  std::size_t copied = 0;
  for (std::size_t i = 0; i < matches.count(); ++i) {
    if (out.full() || budget.exhausted()) return std::nullopt;
    const std::size_t start = matches.first_index(i);
    const std::size_t length = matches.group(i, 0).value_or(std::u16string_view()).size();
    if (start < copied) continue;  // matches never overlap; the guard keeps a part from being copied twice
    out.append(subject.substr(copied, start - copied));
    append_expansion(matches, i, replacement, out);
    copied = start + length;
  }
  out.append(subject.substr(copied));
  if (out.full()) return std::nullopt;
  return out.take();
}
