/*
 * Wraps the loaded libcurl table for the HTTP clients: every call goes through curl_library(), and
 * the handle, header list and URL parser give null or false when it is not ready. Response bodies
 * reach a ByteSet through a write callback that takes only what fits a limit, so libcurl ends an
 * oversized transfer. TLS set-up reads a process-wide PEM text that tests may replace; a mutex
 * guards it, and each handle copies it when set up.
 */
#include "web/http/curl_handle.h"

#include <algorithm>
#include <mutex>

namespace {

std::mutex trust_mutex;
std::string& trusted_pem() {
  // Built on first use, so no order of static start-up matters.
  static std::string pem;
  return pem;
}

}  // namespace

bool curl_ready() { return curl_library() != nullptr; }

CurlEasy::CurlEasy() : handle_(curl_ready() ? curl_library()->easy_init() : nullptr) {}

bool CurlHeaderList::append(const std::string& line) {
  if (!curl_ready()) return false;
  curl_slist* longer = curl_library()->slist_append(list_.get(), line.c_str());
  if (longer == nullptr) return false;
  static_cast<void>(list_.release());  // the longer list now owns every earlier node
  list_.reset(longer);
  return true;
}

std::size_t append_to_limited_body(char* data, std::size_t size, std::size_t count, void* limited_body) {
  const auto& body = *static_cast<LimitedBody*>(limited_body);
  ByteSet& bytes = *body.bytes;
  const std::size_t length = size * count;
  // The min keeps room at zero instead of wrapping when the set is already at or past the limit;
  // with limit 100, 90 bytes held and a 30-byte piece, room is 10 and 10 bytes are taken.
  const std::size_t room = body.limit - std::min(bytes.size(), body.limit);
  const std::size_t taken = std::min(length, room);
  bytes.insert(bytes.end(), reinterpret_cast<const std::uint8_t*>(data),
               reinterpret_cast<const std::uint8_t*>(data) + taken);
  return taken;  // short of length: libcurl ends the transfer
}

std::size_t append_to_byte_set(char* data, std::size_t size, std::size_t count, void* byte_set) {
  // The limit defaults to max_response_body_bytes.
  LimitedBody body{static_cast<ByteSet*>(byte_set)};
  return append_to_limited_body(data, size, count, &body);
}

CurlUrl parsed_curl_url(const std::string& text, unsigned flags) {
  if (!curl_ready()) return nullptr;
  CurlUrl url(curl_library()->url());
  if (!url || curl_library()->url_set(url.get(), CURLUPART_URL, text.c_str(), flags) != CURLUE_OK)
    return nullptr;
  return url;
}

std::string curl_url_part(CURLU* url, CURLUPart part, unsigned flags) {
  char* text = nullptr;
  if (curl_library()->url_get(url, part, &text, flags) != CURLUE_OK) return {};
  std::string copy(text);
  curl_library()->free(text);
  return copy;
}

std::string curl_url_origin(CURLU* url) {
  return curl_url_part(url, CURLUPART_SCHEME) + "://" + curl_url_part(url, CURLUPART_HOST) + ":" +
         curl_url_part(url, CURLUPART_PORT, CURLU_DEFAULT_PORT);
}

bool use_checked_tls(CurlEasy& curl) {
  std::string pem;
  {
    std::lock_guard lock(trust_mutex);
    // Copied under the lock, so a concurrent trust_only_certificates cannot change the text while
    // libcurl reads it.
    pem = trusted_pem();
  }
  bool ok = curl.set(CURLOPT_SSL_VERIFYPEER, 1L) && curl.set(CURLOPT_SSL_VERIFYHOST, 2L);
  if (ok && !pem.empty()) {
    // CURL_BLOB_COPY has libcurl keep its own copy, so the local pem may end after set-up.
    curl_blob blob{pem.data(), pem.size(), CURL_BLOB_COPY};
    ok = curl.set(CURLOPT_CAINFO_BLOB, &blob) && curl.set(CURLOPT_PROXY_CAINFO_BLOB, &blob);
  }
  return ok;
}

void trust_only_certificates(std::string pem) {
  std::lock_guard lock(trust_mutex);
  trusted_pem() = std::move(pem);
}
