#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/runtime/gbk_text.h"
#include "platform/runtime/optional_arg.h"
#include "web/regex/regex_engine.h"

// A regular-expression object over GBK texts: it keeps the engine of its last
// execution, the matches found and the subject they were found in, and answers
// questions about them. Matches and groups are numbered from 1; a number outside
// the collection gives the empty text. Before any execution, and after one whose
// pattern the engine rejected, every query gives "" or 0.
//
// Each object opens a com_initialize/com_uninitialize pair for its life, copies
// included, so that a thread's count returns to its former value when the last
// object is gone.
class RegexObject {
 public:
  RegexObject();
  ~RegexObject();  // releases the engine and the matches, then closes the pair
  RegexObject(const RegexObject&) = delete;
  RegexObject& operator=(const RegexObject&) = delete;

  // A second object sharing this one's engine, matches and subject, none of
  // which an object ever changes in place.
  RegexObject regex_copy() const;

  // Runs the pattern over the subject and keeps the results, replacing the last
  // execution's. With quote_marker, every "#引号" in the pattern stands for a
  // double quote. True when the engine returned a collection, also an empty
  // one; false when it rejected the pattern (see regex_dialect.h for the
  // syntax) or the execution ran past its time or memory bound (see
  // MatchList::find), and then no match of it is kept.
  bool regex_execute(const GbkText& pattern, const GbkText& subject, OptionalArg<bool> case_sensitive = {},
                     OptionalArg<bool> multiline = {}, OptionalArg<bool> global = {},
                     OptionalArg<bool> quote_marker = {});

  void regex_noop() const {}

  // The pattern of the last execution, after the quote-marker replacement.
  GbkText regex_pattern() const;

  // The stored subject with the matches replaced (see replace_matches for the
  // "$" forms); the stored subject stays as it is. The empty text, as for a
  // failed call, when the replacement runs past its time or size bound.
  GbkText regex_replace(const OptionalArg<GbkText>& replacement = {}) const;

  int regex_match_count() const;

  // When position is given it receives the match's byte offset in the subject,
  // found by searching the match text from the byte the engine's UTF-16 offset
  // names; an equal text between that byte and the match is found instead.
  GbkText regex_match_text(int match_number, int* position = nullptr) const;

  // Like regex_match_text, the search starting from the whole match's offset.
  GbkText regex_submatch_text(int match_number, int submatch_number, int* position = nullptr) const;

  // The number of capturing groups, read from the first match; 0 without one.
  int regex_submatch_count() const;

 private:
  struct CopyOf {
    const RegexObject& source;
  };
  explicit RegexObject(CopyOf copy);

  // The text of group g of match number (1-based), or nullopt outside the collection.
  std::optional<std::u16string_view> group_of(int match_number, int g) const;
  GbkText text_with_position(std::optional<std::u16string_view> text, int match_number, int* position) const;

  std::shared_ptr<const CompiledRegex> regexp;
  std::shared_ptr<const MatchList> matches;
  std::shared_ptr<const std::u16string> subject;
};
