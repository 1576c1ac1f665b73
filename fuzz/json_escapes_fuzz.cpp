// Feeds arbitrary bytes, as a service answer would arrive, to the escape decoder
// and to its two parts on their own.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/runtime/code_page.h"
#include "web/query/ecma_string_literal.h"
#include "web/query/json_escapes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const GbkText answer(reinterpret_cast<const char*>(data), size);
  decode_json_escapes(answer);

  // Neither part ever makes a text longer: every escape stands for one unit.
  const std::u16string units = gbk_to_utf16(answer);
  if (std::optional<std::u16string> value = evaluate_string_literal(units)) {
    if (value->size() > units.size()) __builtin_trap();
  }
  if (ecma_unescape(units).size() > units.size()) __builtin_trap();
  return 0;
}
