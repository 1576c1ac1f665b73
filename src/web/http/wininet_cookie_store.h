#pragma once

#include "web/http/curl_handle.h"

// The WinINet-style client's own cookie store, as the platform keeps it for a
// process: in memory only (nothing is read from or written to disk), one for
// all the client's calls, so that a cookie set by one download is sent with
// the next. Calls that bring cookies of their own neither use nor fill it.
// Safe to use from several threads.

// Lets the handle send cookies from the store and keep those it receives there.
bool use_wininet_cookie_store(CurlEasy& curl);

// Empties the store, as the end of a browsing session does.
void clear_wininet_cookie_store();
