#pragma once

#include <string>
#include <string_view>

#include "web/regex/regex_engine.h"

// The subject of the matches with every match replaced by the replacement, in
// which $1..$99 stand for a group (empty when it took no part), $& for the
// match, $` for the text before it, $' for the text after it and $$ for one
// dollar sign. A group number the pattern does not have, and any other dollar
// sign, stay as written; of two digits, the pair is taken when the pattern has
// that many groups, else the first digit alone.
std::u16string replace_matches(const MatchList& matches, std::u16string_view replacement);
