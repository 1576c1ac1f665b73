// The HTTP clients in a process where libcurl cannot be loaded. Each case
// runs in a fresh process (the library is loaded once per process) whose
// library path finds a stand-in for libcurl first.
#include "web/http/curl_library.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/loopback_server.h"
#include "support/temp_folder.h"
#include "web/http/curl_handle.h"
#include "web/http/http_read_file.h"
#include "web/http/http_winhttp.h"
#include "web/http/http_wininet.h"
#include "web/http/redirect_rule.h"
#include "web/http/wininet_cookie_store.h"

namespace {

enum class StandIn { no_library, library_without_curl };

// The C library's file, which is loaded already and has none of libcurl's functions.
std::filesystem::path c_library_file() {
  void* library = dlopen("libc.so.6", RTLD_NOW | RTLD_NOLOAD);
  link_map* map = nullptr;
  if (library == nullptr || dlinfo(library, RTLD_DI_LINKMAP, &map) != 0) return {};
  return map->l_name;
}

void place_stand_in(const std::filesystem::path& folder, StandIn stand_in) {
  const std::filesystem::path file = folder / "libcurl.so.4";
  if (stand_in == StandIn::no_library) {
    std::ofstream{file};  // empty: no shared object at all
  } else {
    // A link, so that the loader finds the library it has loaded already rather than a second copy.
    std::filesystem::create_symlink(c_library_file(), file);
  }
}

// What each client gives, on one line for the test to compare, then the end of the process.
[[noreturn]] void report_clients_and_exit(const LoopbackServer& server) {
  const std::string url = server.url("/picture.png");
  GbkText status;
  WinHttpRequestOptions options;
  options.status_text = &status;
  const GbkText winhttp = http_request_winhttp(url, options);
  const ByteSet read_file = http_read_file(url);
  const ByteSet wininet = http_request_wininet(url);
  clear_wininet_cookie_store();
  const std::string redirect = redirect_target(url, "/elsewhere");
  std::fprintf(stderr, "ready=%d winhttp=%zu status=%s read_file=%zu wininet=%zu redirect=%zu requests=%zu\n",
               curl_ready() ? 1 : 0, winhttp.size(), status.substr(0, 3).c_str(), read_file.size(),
               wininet.size(), redirect.size(), server.requests().size());
  std::exit(0);
}

TEST(CurlLibraryMissing, EveryClientFailsAsWhenLibcurlCannotStart) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  LoopbackServer server(always(Response::text("HTTP/1.1 200 OK", "picture bytes")));
  const struct {
    const char* what;
    StandIn stand_in;
  } cases[] = {
      {"a file that is no library", StandIn::no_library},
      {"a library without libcurl's functions", StandIn::library_without_curl},
  };
  for (const auto& c : cases) {
    TempFolder folder("curl_stand_in");
    place_stand_in(folder.path(), c.stand_in);
    ::setenv("LD_LIBRARY_PATH", folder.path().c_str(), 1);
    EXPECT_EXIT(report_clients_and_exit(server), testing::ExitedWithCode(0),
                "ready=0 winhttp=0 status=700 read_file=0 wininet=0 redirect=0 requests=0")
        << c.what;
    ::unsetenv("LD_LIBRARY_PATH");
  }
}

// The library loaded on first use, without start_loading_curl, and served at once.
TEST(CurlLibrary, LoadsOnFirstUseAndResolvesEveryFunction) {
  const CurlLibrary* curl = curl_library();
  ASSERT_NE(curl, nullptr);
  EXPECT_EQ(curl_library(), curl);
  start_loading_curl();  // after the load: changes nothing
  EXPECT_EQ(curl_library(), curl);
  const CurlUrl url = parsed_curl_url("http://example.test:8080/a/b?c");
  ASSERT_TRUE(url);
  EXPECT_EQ(curl_url_origin(url.get()), "http://example.test:8080");
}

}  // namespace
