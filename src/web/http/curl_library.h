#pragma once

#include <curl/curl.h>

// libcurl, loaded while the program runs rather than linked into it: the
// library and the two dozen it brings take longer to load than the program's
// whole start-up has to spare, and nothing needs them until the first request.
// The header gives the types and constants; the functions come through this
// table, looked up by name once the library is loaded.
struct CurlLibrary {
  decltype(&curl_global_init) global_init = nullptr;
  decltype(&curl_easy_init) easy_init = nullptr;
  decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
  decltype(&curl_easy_setopt) easy_setopt = nullptr;
  decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
  decltype(&curl_easy_perform) easy_perform = nullptr;
  decltype(&curl_slist_append) slist_append = nullptr;
  decltype(&curl_slist_free_all) slist_free_all = nullptr;
  decltype(&curl_share_init) share_init = nullptr;
  decltype(&curl_share_setopt) share_setopt = nullptr;
  decltype(&curl_share_cleanup) share_cleanup = nullptr;
  decltype(&curl_url) url = nullptr;
  decltype(&curl_url_set) url_set = nullptr;
  decltype(&curl_url_get) url_get = nullptr;
  decltype(&curl_url_dup) url_dup = nullptr;
  decltype(&curl_url_cleanup) url_cleanup = nullptr;
  decltype(&curl_free) free = nullptr;
};

// Starts loading libcurl, and its process-wide set-up, on a thread of its own,
// so that the program's start goes on beside it. Later calls do nothing.
void start_loading_curl();

// The loaded library once its set-up has run, waiting for a load under way
// (and starting one when none was); nullptr when libcurl cannot be loaded,
// lacks one of the table's functions or cannot start. The library stays
// loaded until the process ends.
const CurlLibrary* curl_library();
