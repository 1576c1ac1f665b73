// Feeds arbitrary bytes, as a picture link or a request URL would arrive, to
// the host, port and path helpers with every combination of their options.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "web/text/url_parts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view url(reinterpret_cast<const char*>(data), size);
  for (const bool root_domain_only : {false, true}) {
    for (const bool keep_port : {false, true}) {
      // The host is a piece of the URL (a "/" or ":" may stand in it as the
      // second byte of a double-byte character, which no search splits).
      if (url_host(url, root_domain_only, keep_port).size() > url.size()) __builtin_trap();
    }
  }
  url_port(url);
  url_has_user_info(url);
  // The path is "/" or the URL's own tail from a "/".
  const GbkText path = url_path(url);
  if (path.empty() || path.front() != '/') __builtin_trap();
  if (path != "/" && !url.ends_with(path)) __builtin_trap();
  return 0;
}
