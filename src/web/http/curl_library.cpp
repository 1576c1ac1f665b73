#include "web/http/curl_library.h"

#include <dlfcn.h>

#include <future>
#include <mutex>

namespace {

template <typename Function>
bool resolve(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

bool resolve_all(void* library, CurlLibrary& curl) {
  return resolve(library, "curl_global_init", curl.global_init) &&
         resolve(library, "curl_easy_init", curl.easy_init) &&
         resolve(library, "curl_easy_cleanup", curl.easy_cleanup) &&
         resolve(library, "curl_easy_setopt", curl.easy_setopt) &&
         resolve(library, "curl_easy_getinfo", curl.easy_getinfo) &&
         resolve(library, "curl_easy_perform", curl.easy_perform) &&
         resolve(library, "curl_slist_append", curl.slist_append) &&
         resolve(library, "curl_slist_free_all", curl.slist_free_all) &&
         resolve(library, "curl_share_init", curl.share_init) &&
         resolve(library, "curl_share_setopt", curl.share_setopt) &&
         resolve(library, "curl_share_cleanup", curl.share_cleanup) &&
         resolve(library, "curl_url", curl.url) && resolve(library, "curl_url_set", curl.url_set) &&
         resolve(library, "curl_url_get", curl.url_get) && resolve(library, "curl_url_dup", curl.url_dup) &&
         resolve(library, "curl_url_cleanup", curl.url_cleanup) && resolve(library, "curl_free", curl.free);
}

// The versioned name: the one the run-time package installs, without the development files.
constexpr const char* library_file = "libcurl.so.4";

const CurlLibrary* load_and_set_up() {
  static CurlLibrary curl;
  void* library = dlopen(library_file, RTLD_LOCAL | RTLD_NOW);
  if (library == nullptr) return nullptr;
  // A library that cannot serve is left loaded: closing it could unload what another part still uses.
  if (!resolve_all(library, curl) || curl.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) return nullptr;
  return &curl;
}

std::once_flag load_started;
std::shared_future<const CurlLibrary*>& load() {
  static std::shared_future<const CurlLibrary*> loaded;
  return loaded;
}

}  // namespace

// On a thread of its own when one can be made; else the first user loads it.
void start_loading_curl() {
  std::call_once(load_started, [] {
    load() = std::async(std::launch::async | std::launch::deferred, load_and_set_up).share();
  });
}

const CurlLibrary* curl_library() {
  start_loading_curl();
  return load().get();
}
