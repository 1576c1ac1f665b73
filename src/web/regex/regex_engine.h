#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "web/regex/execution_budget.h"
#include "web/regex/kept_offsets.h"

// The matching engine behind RegexObject: PCRE2's 16-bit library in UTF mode,
// given patterns of the script engine's dialect through the translation of
// regex_dialect.h. Offsets count UTF-16 code units from 0.

struct RegexSettings {
  bool ignore_case = true;
  bool multiline = true;
  bool global = true;
};

// How a pattern is run: compiled to machine code where the platform allows it,
// else (or when asked) by the engine's interpreter. Both give the same matches.
enum class Compilation { jit, interpreter };

// A compiled pattern; valid() is false when the engine rejected the pattern.
class CompiledRegex {
 public:
  CompiledRegex(std::u16string pattern, RegexSettings settings, Compilation compilation = Compilation::jit);
  ~CompiledRegex();
  CompiledRegex(const CompiledRegex&) = delete;
  CompiledRegex& operator=(const CompiledRegex&) = delete;

  bool valid() const { return code_ != nullptr; }
  const std::u16string& pattern() const { return pattern_; }
  const RegexSettings& settings() const { return settings_; }
  // Number of capturing groups; 0 for a rejected pattern.
  std::size_t group_count() const { return group_count_; }

 private:
  friend class MatchList;
  struct Code;

  std::u16string pattern_;
  RegexSettings settings_;
  std::unique_ptr<Code> code_;
  std::size_t group_count_ = 0;
  // The engine's number of each capturing group where the engine has groups
  // of its own besides (see regex_dialect.h); empty when the numbers agree.
  std::vector<std::uint32_t> engine_groups_;
};

// Every match of one execution (only the first without the global setting),
// with the subject it was found in.
class MatchList {
 public:
  // nullopt when the pattern was rejected or matching failed: a runaway
  // pattern hit the engine's limits, the execution (all its attempts together)
  // spent its CPU budget, or the matches would take over 256 MB. The engine
  // then returns no collection at all. The budget is checked before every
  // pattern item and as each match is kept.
  static std::optional<MatchList> find(const CompiledRegex& regex,
                                       std::shared_ptr<const std::u16string> subject,
                                       ExecutionBudget budget = ExecutionBudget());

  std::size_t count() const { return count_; }
  std::size_t group_count() const { return group_count_; }
  const std::u16string& subject() const { return *subject_; }

  // Offset of match i (0-based) in the subject.
  std::size_t first_index(std::size_t match) const { return offsets_[match * stride()]; }
  // Group g of match i, group 0 being the whole match; nullopt for a group that
  // took no part in the match.
  std::optional<std::u16string_view> group(std::size_t match, std::size_t g) const;

 private:
  MatchList(std::shared_ptr<const std::u16string> subject, std::size_t group_count)
      : subject_(std::move(subject)), group_count_(group_count) {}
  std::size_t stride() const { return (group_count_ + 1) * 2; }
  // Appends one match from the engine's offsets.
  void keep(const std::size_t* ovector, const std::vector<std::uint32_t>& engine_groups);

  std::shared_ptr<const std::u16string> subject_;
  std::size_t group_count_ = 0;
  std::size_t count_ = 0;
  KeptOffsets offsets_;  // per match: start and end of each group
};
