/*
 * Cuts the text between two markers with two find_text searches, the second starting where the
 * left marker ends.
 */
#include "web/text/text_between.h"

#include "platform/runtime/text_commands.h"
#include "web/text/quote_marker.h"

GbkText text_between(std::string_view text, std::string_view left_marker, std::string_view right_marker,
                     OptionalArg<int> start, OptionalArg<bool> ignore_case) {
  // The markers are converted first, so the searches and the marker length use the real quote
  // characters.
  const GbkText left = with_marked_quotes(left_marker);
  const GbkText right = with_marked_quotes(right_marker);
  const bool fold = ignore_case.value_or(false);
  const int left_at = find_text(text, left, start.value_or(1), fold);
  if (left_at == -1) return GbkText();
  const int content_at = left_at + static_cast<int>(left.size());
  const int right_at = find_text(text, right, content_at, fold);
  if (right_at == -1) return GbkText();
  // Positions are 1-based: in "a[b]c" with "[" and "]", left_at is 2, content_at 3 and right_at 4,
  // so one byte, "b", is taken.
  return text_mid(text, content_at, right_at - content_at);
}
