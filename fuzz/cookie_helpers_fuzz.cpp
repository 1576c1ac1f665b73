// Feeds arbitrary cookie lists and texts, as a server's Set-Cookie lines and a
// caller's cookies would arrive, to the cookie and text-list helpers and to
// text_between with arbitrary markers.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "web/text/cookie_list.h"
#include "web/text/text_between.h"
#include "web/text/text_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  GbkText old_list = input.ConsumeRandomLengthString();
  GbkText new_list = input.ConsumeRandomLengthString();
  const GbkText separator = input.ConsumeRandomLengthString(8);
  const GbkText left = input.ConsumeRandomLengthString(16);
  const GbkText right = input.ConsumeRandomLengthString(16);
  const int start = input.ConsumeIntegral<int>();
  const bool ignore_case = input.ConsumeBool();
  const GbkText text = input.ConsumeRemainingBytesAsString();

  // The merged list is what the old list's variable holds afterwards.
  const GbkText merged = merge_cookies(old_list, new_list);
  if (merged != old_list) __builtin_trap();

  cookie_name(text);
  // Dropping repeated parts never lengthens a text.
  if (join_unique(text, separator).size() > text.size()) __builtin_trap();

  // What lies between two markers is a piece of the text.
  const GbkText between = text_between(text, left, right, start, ignore_case);
  if (!between.empty() && text.find(between) == GbkText::npos) __builtin_trap();
  return 0;
}
