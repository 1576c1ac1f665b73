#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/runtime/byte_set.h"
#include "web/http/curl_library.h"

// The small libcurl layer shared by the HTTP clients of this folder:
//
// - CurlEasy owns one easy handle (libcurl's global set-up runs once, first);
//   set() wraps curl_easy_setopt and reports success as a bool.
// - CurlHeaderList owns a curl_slist of request header lines; CurlUrl a parsed
//   URL (parsed_curl_url makes one).
// - append_to_byte_set is a CURLOPT_WRITEFUNCTION that appends to a ByteSet
//   (amortised growth, so large bodies are not copied over and over), up to
//   max_response_body_bytes; append_to_limited_body one up to a smaller limit.
// - use_checked_tls() turns peer and host checks on and, when a test has named
//   its own certificate authority with trust_only_certificates(), trusts only that.
//
// No exceptions; every failure shows as false or an invalid handle.

// Whether libcurl is loaded and set up (see curl_library.h); false when it
// cannot be loaded or cannot start. Waits for a load under way.
bool curl_ready();

class CurlEasy {
 public:
  CurlEasy();
  bool valid() const { return handle_ != nullptr; }
  CURL* get() const { return handle_.get(); }

  template <typename T>
  bool set(CURLoption option, T value) {
    return valid() && curl_library()->easy_setopt(handle_.get(), option, value) == CURLE_OK;
  }
  CURLcode perform() {
    return valid() ? curl_library()->easy_perform(handle_.get()) : CURLE_BAD_FUNCTION_ARGUMENT;
  }

 private:
  struct Cleanup {
    void operator()(CURL* handle) const { curl_library()->easy_cleanup(handle); }
  };
  std::unique_ptr<CURL, Cleanup> handle_;
};

class CurlHeaderList {
 public:
  // False when the line could not be stored (out of memory); the list keeps its earlier lines.
  bool append(const std::string& line);
  curl_slist* get() const { return list_.get(); }

 private:
  struct Cleanup {
    void operator()(curl_slist* list) const { curl_library()->slist_free_all(list); }
  };
  std::unique_ptr<curl_slist, Cleanup> list_;
};

// The most body bytes one response may bring. Far above any picture or page
// this system asks for (and the 100 MB downloads it is measured with), it keeps
// a server that never ends its body from taking all memory.
inline constexpr std::size_t max_response_body_bytes = std::size_t{256} << 20;

// CURLOPT_WRITEFUNCTION whose CURLOPT_WRITEDATA is a ByteSet*. Takes what fits
// within max_response_body_bytes; a body that goes on past them ends the
// transfer there as a failed read, with the bytes up to the limit kept.
std::size_t append_to_byte_set(char* data, std::size_t size, std::size_t count, void* byte_set);

// A body read up to a limit of the caller's, at most max_response_body_bytes.
struct LimitedBody {
  ByteSet* bytes = nullptr;
  std::size_t limit = max_response_body_bytes;
};

// The same as append_to_byte_set for CURLOPT_WRITEDATA a LimitedBody*, within its limit.
std::size_t append_to_limited_body(char* data, std::size_t size, std::size_t count, void* limited_body);

struct CurlUrlCleanup {
  void operator()(CURLU* url) const { curl_library()->url_cleanup(url); }
};
using CurlUrl = std::unique_ptr<CURLU, CurlUrlCleanup>;

// The URL parsed with CURLUPART_URL and the given flags; null when libcurl
// refuses it or is not there.
CurlUrl parsed_curl_url(const std::string& text, unsigned flags = 0);

// One part of a parsed URL; the empty text when it has none.
std::string curl_url_part(CURLU* url, CURLUPart part, unsigned flags = 0);

// "scheme://host:port" of a parsed URL, the scheme's default port filled in.
std::string curl_url_origin(CURLU* url);

// Certificate and host-name checks on; the trusted authorities are the
// system's, or only those given to trust_only_certificates().
bool use_checked_tls(CurlEasy& curl);

// From now on, HTTPS peers are checked against these PEM certificates instead
// of the system's authorities; the empty text goes back to the system's. For
// tests against a loopback server with a throw-away certificate.
void trust_only_certificates(std::string pem);
