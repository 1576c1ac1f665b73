/*
 * Splits a text at a separator using the 1-based positions from find_text and find_text_reverse,
 * where any result below 1 means not found.
 */
#include "compose/separator_text.h"

#include "platform/runtime/text_commands.h"

GbkText text_before_separator(const GbkText& text, const GbkText& separator, OptionalArg<int> start,
                              OptionalArg<bool> ignore_case) {
  const int given = start.value_or(1);
  const int from = given <= 0 ? 1 : given;
  const int found = find_text(text, separator, from, ignore_case.value_or(false));
  if (found < 1) return {};
  // Keeps the found - 1 bytes before the separator. For example, "A>B" finds ">" at 2 and gives
  // "A".
  return text.substr(0, static_cast<std::size_t>(found - 1));
}

GbkText text_after_last_separator(const GbkText& text, const GbkText& separator, OptionalArg<int> start,
                                  OptionalArg<bool> ignore_case) {
  // With no start given, the default is one past the last byte, so the whole text is searched.
  const int before = start.value_or(static_cast<int>(text.size()) + 1);
  if (before <= 1) return {};  // nothing lies before the first byte
  const int found = find_text_reverse(text, separator, before, ignore_case.value_or(false));
  if (found < 1) return {};
  // Skips past the separator. For example, "A>B>C" finds the last ">" at 4, and substr(3 + 1)
  // gives "C".
  return text.substr(static_cast<std::size_t>(found - 1) + separator.size());
}
