#include "web/regex/regex_replacement.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

namespace {

// A budget no test's work can spend, for the tests about something else.
ExecutionBudget unlimited() { return ExecutionBudget(std::chrono::hours(1)); }
ExecutionBudget spent() { return ExecutionBudget(std::chrono::nanoseconds::zero()); }

MatchList matches_of(const char16_t* pattern, const std::u16string& subject) {
  const CompiledRegex regex(pattern, {});
  std::optional<MatchList> found =
      MatchList::find(regex, std::make_shared<const std::u16string>(subject), unlimited());
  EXPECT_TRUE(found.has_value());
  return std::move(*found);
}

// "$`" at every empty match gives a result that grows with the square of the
// subject: just under the size bound it is built, past it the call fails
// without building it.
TEST(RegexReplacement, ResultSizeIsBounded) {
  struct Case {
    std::size_t subject_units;
    bool built;
  };
  // n + 1 matches give n units of subject and n (n + 1) / 2 of "$`".
  const std::size_t largest = 8190;  // 8190 * 8193 / 2 units: the largest such result within 32 Mi
  const Case cases[] = {{100, true}, {largest, true}, {largest + 1, false}, {100'000, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.subject_units);
    const MatchList matches = matches_of(u"", std::u16string(c.subject_units, u'a'));
    const std::optional<std::u16string> replaced = replace_matches(matches, u"$`", unlimited());
    ASSERT_EQ(replaced.has_value(), c.built);
    if (c.built) {
      EXPECT_EQ(replaced->size(), c.subject_units * (c.subject_units + 3) / 2);
    }
  }
}

TEST(RegexReplacement, GivesUpPastItsBudget) {
  const MatchList matches = matches_of(u"b", u"abcb");
  EXPECT_EQ(replace_matches(matches, u"x", unlimited()), u"axcx");
  EXPECT_EQ(replace_matches(matches, u"x", spent()), std::nullopt);
}

// Without a match the whole work is one copy of the subject, with no step
// between matches: a long copy reads the budget as it goes, a short one ends
// before the first reading.
TEST(RegexReplacement, ReadsItsBudgetInsideALongCopy) {
  const struct {
    std::size_t subject_units;
    bool built;
  } cases[] = {{100, true}, {replaced_slice_units, true}, {4 * replaced_slice_units, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.subject_units);
    const std::u16string subject(c.subject_units, u'a');
    const MatchList matches = matches_of(u"b", subject);
    EXPECT_EQ(replace_matches(matches, u"x", unlimited()), subject);
    EXPECT_EQ(replace_matches(matches, u"x", spent()).has_value(), c.built);
  }
}

}  // namespace
