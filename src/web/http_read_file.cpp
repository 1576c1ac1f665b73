#include "web/http_read_file.h"

#include <curl/curl.h>

#include <memory>

namespace {

constexpr long max_redirects = 10;

struct CurlCleanup {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct SlistCleanup {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

size_t append_body(char* data, size_t size, size_t count, void* sink) {
  auto* body = static_cast<ByteSet*>(sink);
  body->insert(body->end(), data, data + size * count);
  return size * count;
}

GbkText without_fragment(const GbkText& link) { return link.substr(0, link.find('#')); }

}  // namespace

ByteSet http_read_file(const GbkText& link) {
  const GbkText url = without_fragment(link);
  if (url.empty()) return {};
  const std::unique_ptr<CURL, CurlCleanup> curl(curl_easy_init());
  if (!curl) return {};
  std::unique_ptr<curl_slist, SlistCleanup> headers;
  for (const char* line : {"Accept: */*", "Pragma: no-cache", "Cache-Control: no-cache"}) {
    curl_slist* longer = curl_slist_append(headers.get(), line);
    if (longer == nullptr) return {};
    static_cast<void>(headers.release());
    headers.reset(longer);
  }
  ByteSet body;
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, max_redirects);
  curl_easy_setopt(c, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_0));
  curl_easy_setopt(c, CURLOPT_USERAGENT, http_read_user_agent);
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, http_read_connect_timeout_seconds);
  // curl has no per-read time-out: a transfer that stalls below one byte a
  // second for the receive time-out is given up.
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, http_read_receive_timeout_seconds);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, append_body);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &body);
  if (curl_easy_perform(c) != CURLE_OK) return {};
  return body;
}
