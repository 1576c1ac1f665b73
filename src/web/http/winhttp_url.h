#pragma once

#include <optional>

#include "platform/runtime/gbk_text.h"

// A URL taken apart the way the WinHTTP client connects and asks: host, port
// (the URL's own, else the scheme's default), whether it is https, and the
// object name that goes into the request line.
struct WinHttpUrl {
  GbkText host;
  int port = 0;
  GbkText object_name;
  bool secure = false;
};

// Splits an http or https URL (scheme in any case). The object name is the path followed directly by the
// query and fragment; when the path is empty it is "/" and whatever follows the host is not sent. Bytes that
// cannot stand in a request line (controls, blanks) are percent-escaped (escaped_for_request_target);
// everything else, GBK bytes included, goes as it is. nullopt for an empty URL, another scheme, an empty
// host, a bad port, or an authority that holds "@" (url_has_user_info).
std::optional<WinHttpUrl> split_winhttp_url(const GbkText& url);
