// Runs hostile patterns over hostile subjects and asks every question the
// object answers. Input: one byte of settings, then the pattern, a zero byte,
// and the subject (both GBK).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "web/regex/regex_object.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t settings = data[0];
  const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::size_t split = std::min(rest.find('\0'), rest.size());
  const GbkText pattern = rest.substr(0, split);
  const GbkText subject = split < rest.size() ? rest.substr(split + 1) : GbkText();

  RegexObject regex;
  const bool executed = regex.regex_execute(pattern, subject, (settings & 1) != 0, (settings & 2) != 0,
                                            (settings & 4) != 0, (settings & 8) != 0);
  if (!executed && regex.regex_match_count() != 0) __builtin_trap();
  const int count = regex.regex_match_count();
  const int groups = regex.regex_submatch_count();
  if (count < 0 || groups < 0) __builtin_trap();

  // The first few matches and groups, and one past each end, where the
  // answers must be empty; each answer is a conversion back to GBK, so a few
  // keep the runs quick.
  for (int m = 0; m <= std::min(count, 3) + 1; ++m) {
    int position = 0;
    regex.regex_match_text(m, &position);
    for (int g = 0; g <= std::min(groups, 3) + 1; ++g) regex.regex_submatch_text(m, g, &position);
  }
  regex.regex_pattern();
  regex.regex_replace(GbkText("[$1$&$`$'$$$99$0$]"));
  RegexObject copy = regex.regex_copy();
  if (copy.regex_match_count() != count) __builtin_trap();
  return 0;
}
