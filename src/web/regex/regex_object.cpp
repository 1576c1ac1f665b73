/*
 * Keeps one execution's state: the compiled pattern, the subject as UTF-16 and the matches, each
 * held by shared_ptr so that a copy shares them. regex_execute converts the GBK inputs, compiles
 * and runs the pattern, and replaces that state. The accessors read the kept matches and convert
 * results back to GBK. Match numbers are 1-based here, and group 0 is the whole match. Each
 * constructor's com_initialize is paired with the destructor's com_uninitialize.
 */
#include "web/regex/regex_object.h"

#include "platform/runtime/code_page.h"
#include "platform/runtime/text_commands.h"
#include "web/regex/regex_replacement.h"
#include "web/text/com_scope.h"
#include "web/text/quote_marker.h"

RegexObject::RegexObject() { com_initialize(); }

// The copy shares the source's compiled pattern, matches and subject, so nothing is recompiled or
// searched again.
RegexObject::RegexObject(CopyOf copy)
    : regexp(copy.source.regexp), matches(copy.source.matches), subject(copy.source.subject) {
  com_initialize();
}

RegexObject::~RegexObject() {
  // The engine objects go before the pair is closed.
  regexp.reset();
  matches.reset();
  subject.reset();
  com_uninitialize();
}

RegexObject RegexObject::regex_copy() const { return RegexObject(CopyOf{*this}); }

bool RegexObject::regex_execute(const GbkText& pattern, const GbkText& subject_text,
                                OptionalArg<bool> case_sensitive, OptionalArg<bool> multiline,
                                OptionalArg<bool> global, OptionalArg<bool> quote_marker) {
  // The budget covers the whole call, the subject's conversion included.
  ExecutionBudget budget;
  // Clearing first means a failed call leaves no earlier matches behind, while regexp and subject
  // still take this call's pattern and text.
  regexp.reset();
  matches.reset();
  // Every option is optional: case is ignored unless asked for, and multiline and global default
  // to on.
  const RegexSettings settings{!case_sensitive.value_or(false), multiline.value_or(true),
                               global.value_or(true)};
  const GbkText effective = quote_marker.value_or(false) ? with_marked_quotes(pattern) : pattern;
  auto engine = std::make_shared<const CompiledRegex>(gbk_to_utf16(effective), settings);
  regexp = engine;
  subject = std::make_shared<const std::u16string>(gbk_to_utf16(subject_text));
  std::optional<MatchList> found = MatchList::find(*engine, subject, budget);
  // A rejected pattern or a spent budget gives false with matches left null, so the match count
  // reads 0.
  if (!found) return false;
  matches = std::make_shared<const MatchList>(std::move(*found));
  return true;
}

GbkText RegexObject::regex_pattern() const { return regexp ? utf16_to_gbk(regexp->pattern()) : GbkText(); }

GbkText RegexObject::regex_replace(const OptionalArg<GbkText>& replacement) const {
  if (!matches) return {};
  const std::optional<std::u16string> replaced =
      replace_matches(*matches, gbk_to_utf16(replacement.value_or(GbkText())));
  return replaced ? utf16_to_gbk(*replaced) : GbkText();
}

int RegexObject::regex_match_count() const { return matches ? static_cast<int>(matches->count()) : 0; }

GbkText RegexObject::regex_match_text(int match_number, int* position) const {
  return text_with_position(group_of(match_number, 0), match_number, position);
}

GbkText RegexObject::regex_submatch_text(int match_number, int submatch_number, int* position) const {
  std::optional<std::u16string_view> text;
  // A submatch number of 0 or below yields empty text rather than the whole match.
  if (submatch_number >= 1) text = group_of(match_number, submatch_number);
  return text_with_position(text, match_number, position);
}

int RegexObject::regex_submatch_count() const {
  // With no match the count is 0, even when the pattern has groups.
  return matches && matches->count() > 0 ? static_cast<int>(matches->group_count()) : 0;
}

std::optional<std::u16string_view> RegexObject::group_of(int match_number, int g) const {
  if (!matches || match_number < 1 || static_cast<std::size_t>(match_number) > matches->count()) {
    return std::nullopt;
  }
  // A negative g turns into a huge size_t here and is refused too.
  if (static_cast<std::size_t>(g) > matches->group_count()) return std::nullopt;
  return matches->group(match_number - 1, g);
}

GbkText RegexObject::text_with_position(std::optional<std::u16string_view> text, int match_number,
                                        int* position) const {
  GbkText gbk = text ? utf16_to_gbk(*text) : GbkText();
  if (position == nullptr) return gbk;
  // The engine counts UTF-16 units and every unit takes at least one byte of
  // GBK, so searching from that offset (taken as a 1-based byte position) starts
  // at or before the match. A match outside the collection counts from 0.
  const bool in_collection = group_of(match_number, 0).has_value();
  // For example, a match whose first_index is 5 starts the search at byte position 5.
  const int start = in_collection ? static_cast<int>(matches->first_index(match_number - 1)) : 0;
  const bool ignore_case = regexp && regexp->settings().ignore_case;
  const GbkText gbk_subject = subject ? utf16_to_gbk(*subject) : GbkText();
  *position = find_text(gbk_subject, gbk, start, ignore_case) - 1;
  return gbk;
}
