#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "web/regex/execution_budget.h"
#include "web/regex/regex_engine.h"

// The subject of the matches with every match replaced by the replacement, in
// which $1..$99 stand for a group (empty when it took no part), $& for the
// match, $` for the text before it, $' for the text after it and $$ for one
// dollar sign. A group number the pattern does not have, and any other dollar
// sign, stay as written; of two digits, the pair is taken when the pattern has
// that many groups, else the first digit alone.
//
// nullopt, like a failed execution, when the work runs past the budget or the
// result would hold more than replaced_units_limit UTF-16 units (64 MB): "$`"
// over many matches grows with the square of the subject. The result's size is
// worked out first, so that one past the bound is never built. The budget is
// read between matches, and inside a long copy between slices of
// replaced_slice_units: one copy of megabytes, with the first touch of its
// fresh memory, can take a good part of the budget by itself.
std::optional<std::u16string> replace_matches(const MatchList& matches, std::u16string_view replacement,
                                              ExecutionBudget budget = ExecutionBudget());

constexpr std::size_t replaced_units_limit = std::size_t{32} << 20;
constexpr std::size_t replaced_slice_units = std::size_t{64} << 10;
