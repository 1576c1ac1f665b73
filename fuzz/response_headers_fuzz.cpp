// Feeds an arbitrary header block and body, as a hostile server would send
// them, through the WinHTTP response processing (status, cookies, Location,
// charset search and conversion) and through the WinINet side's reading of the
// same block; the body also goes through the charset readers that need code
// of their own (HZ, UTF-16 with a byte order mark and an odd length).
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>

#include "web/http/text_stream_charset.h"
#include "web/http/winhttp_response.h"
#include "web/http/wininet_request_setup.h"
#include "web/regex/regex_object.h"
#include "web/text/set_cookie_header.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  WinHttpResponse response;
  response.read_failed = input.ConsumeBool();
  const bool cookies_given = input.ConsumeBool();
  GbkText cookies = input.ConsumeRandomLengthString(64);
  response.header_block = input.ConsumeRandomLengthString();
  response.body = input.ConsumeRemainingBytes<std::uint8_t>();
  const ByteSet body = response.body;

  GbkText received, raw_headers, location, status;
  ByteSet body_bytes;
  WinHttpRequestOptions options;
  if (cookies_given) options.cookies = &cookies;
  options.received_cookies = &received;
  options.raw_headers = &raw_headers;
  options.location = &location;
  options.status_text = &status;
  options.body_bytes = &body_bytes;
  RegexObject regex;
  const GbkText header_block = response.header_block;
  process_winhttp_response(std::move(response), options, regex, {});
  if (body_bytes != body) __builtin_trap();
  if (raw_headers.size() != header_block.size()) __builtin_trap();  // only the spelling of names changes

  const GbkText wininet_headers = normalise_set_cookie_names(wininet_raw_headers(header_block));
  received_cookies_of(wininet_headers);

  // HZ never makes more bytes than it reads: escapes shrink, pairs stay pairs.
  if (read_text_in_charset(as_chars(body), "hz-gb-2312").size() > body.size()) __builtin_trap();
  read_text_in_charset(as_chars(body), "unicode");
  return 0;
}
