/*
 * Builds the service's query URL from the configured host, fetches it with the WinHTTP client,
 * decodes the whole answer and cuts the content field out of it.
 */
#include "web/query/web_content_query.h"

#include <cstdlib>
#include <string>

#include "web/http/http_winhttp.h"
#include "web/query/json_escapes.h"
#include "web/text/text_between.h"

GbkText web_service_host() {
  const char* configured = std::getenv(std::string(web_service_host_variable).c_str());
  // A set but empty variable counts as unset.
  return configured != nullptr && *configured != '\0' ? GbkText(configured)
                                                      : GbkText(web_service_builtin_host);
}

GbkText web_service_url(const GbkText& type, const GbkText& title) {
  return "http://" + web_service_host() + "/web_api/query.php?type=" + type + "&title=" + title +
         "&page=1&num=100";
}

GbkText query_web_content(const GbkText& type, const OptionalArg<GbkText>& title,
                          const ProcessEvents& process_events) {
  const GbkText answer = http_request_winhttp(web_service_url(type, title.value), {}, process_events);
  GbkText decoded = decode_json_escapes(answer);
  if (title.value.empty()) return decoded;
  // The cut runs on decoded text, so an escaped quote inside the content is already a plain quote
  // and ends it there.
  return text_between(decoded, "content\":\"", "\"");
}
