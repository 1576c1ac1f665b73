#pragma once

#include <string>
#include <string_view>

#include "web/http/curl_handle.h"

// The request header lines of one call as two libcurl lists, so that a
// redirect to another origin (scheme, host or port) takes neither the
// caller's cookies nor a credential along: every line for the origin the call
// began with, and the same without the Cookie, Authorization and
// Proxy-Authorization lines for any other. Both clients that follow redirects
// with the caller's lines keep their lines here.
class OriginHeaderLists {
 public:
  // False when a line could not be stored (out of memory).
  bool append(const std::string& line);
  // The lines for a request to the first origin, or to another.
  curl_slist* for_origin(bool first_origin) const {
    return first_origin ? every_line_.get() : other_origins_.get();
  }

  // Whether a line belongs to the first origin alone.
  static bool first_origin_only(std::string_view line);

 private:
  CurlHeaderList every_line_;
  CurlHeaderList other_origins_;
};
