#include "web/regex/regex_replacement.h"

#include <optional>
#include <utility>

namespace {

bool is_digit(char16_t c) { return c >= u'0' && c <= u'9'; }

// What a "$" form stands for, and how many units of the replacement it takes.
struct DollarForm {
  std::u16string_view text;
  std::size_t taken = 0;
};

// The "$" form that starts at replacement[at]; nullopt when the dollar sign
// is a plain character.
std::optional<DollarForm> dollar_form(const MatchList& matches, std::size_t match,
                                      std::u16string_view replacement, std::size_t at) {
  if (at + 1 >= replacement.size()) return std::nullopt;
  const std::u16string_view subject = matches.subject();
  const std::u16string_view whole = matches.group(match, 0).value_or(std::u16string_view());
  const std::size_t start = matches.first_index(match);
  const char16_t next = replacement[at + 1];
  switch (next) {
    case u'$':
      return DollarForm{replacement.substr(at + 1, 1), 2};
    case u'&':
      return DollarForm{whole, 2};
    case u'`':
      return DollarForm{subject.substr(0, start), 2};
    case u'\'':
      return DollarForm{subject.substr(start + whole.size()), 2};
    default:
      break;
  }
  if (!is_digit(next)) return std::nullopt;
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
  if (number < 1 || number > groups) return std::nullopt;
  return DollarForm{matches.group(match, number).value_or(std::u16string_view()), taken};
}

// Hands the expansion of the replacement for one match to the sink, piece by
// piece: the runs of plain characters and the texts of the "$" forms. False
// when the sink stops taking pieces.
template <typename Sink>
bool expand(const MatchList& matches, std::size_t match, std::u16string_view replacement, Sink& sink) {
  std::size_t plain_from = 0;
  for (std::size_t at = 0; at < replacement.size();) {
    const std::optional<DollarForm> form =
        replacement[at] == u'$' ? dollar_form(matches, match, replacement, at) : std::nullopt;
    if (!form) {
      ++at;
      continue;
    }
    if (!sink.take(replacement.substr(plain_from, at - plain_from)) || !sink.take(form->text)) return false;
    at += form->taken;
    plain_from = at;
  }
  return sink.take(replacement.substr(plain_from));
}

// Hands the whole result to the sink: the parts of the subject between the
// matches and the expansion of each match, the budget read between matches.
template <typename Sink>
bool replace_into(const MatchList& matches, std::u16string_view replacement, ExecutionBudget& budget,
                  Sink& sink) {
  const std::u16string_view subject = matches.subject();
  std::size_t copied = 0;
  for (std::size_t i = 0; i < matches.count(); ++i) {
    if (budget.exhausted()) return false;
    const std::size_t start = matches.first_index(i);
    const std::size_t length = matches.group(i, 0).value_or(std::u16string_view()).size();
    if (start < copied) continue;  // matches never overlap; the guard keeps a part from being copied twice
    if (!sink.take(subject.substr(copied, start - copied)) || !expand(matches, i, replacement, sink))
      return false;
    copied = start + length;
  }
  return sink.take(subject.substr(copied));
}

// Counts the units of the result, and stops past replaced_units_limit.
class ResultSize {
 public:
  bool take(std::u16string_view piece) {
    units_ += piece.size();
    return units_ <= replaced_units_limit;
  }
  std::size_t units() const { return units_; }

 private:
  std::size_t units_ = 0;
};

// Writes the result into storage of its final size, so that nothing is copied
// twice; a long piece goes in slices, the budget read between them.
class ResultText {
 public:
  ResultText(std::size_t units, ExecutionBudget& budget) : budget_(budget) { text_.reserve(units); }

  bool take(std::u16string_view piece) {
    for (; piece.size() > replaced_slice_units; piece.remove_prefix(replaced_slice_units)) {
      text_ += piece.substr(0, replaced_slice_units);
      if (budget_.exhausted()) return false;
    }
    text_ += piece;
    return true;
  }
  std::u16string take_text() { return std::move(text_); }

 private:
  ExecutionBudget& budget_;
  std::u16string text_;
};

}  // namespace

std::optional<std::u16string> replace_matches(const MatchList& matches, std::u16string_view replacement,
                                              ExecutionBudget budget) {
  ResultSize size;
  if (!replace_into(matches, replacement, budget, size)) return std::nullopt;
  ResultText text(size.units(), budget);
  if (!replace_into(matches, replacement, budget, text)) return std::nullopt;
  return text.take_text();
}
