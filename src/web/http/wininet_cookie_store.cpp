#include "web/http/wininet_cookie_store.h"

#include <array>
#include <mutex>

namespace {

// libcurl's share handle, with a lock for each kind of data it shares.
class CookieShare {
 public:
  CookieShare() : share_(curl_ready() ? curl_library()->share_init() : nullptr) {
    if (share_ == nullptr) return;
    curl_library()->share_setopt(share_, CURLSHOPT_LOCKFUNC, lock);
    curl_library()->share_setopt(share_, CURLSHOPT_UNLOCKFUNC, unlock);
    curl_library()->share_setopt(share_, CURLSHOPT_USERDATA, this);
    if (curl_library()->share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE) != CURLSHE_OK) {
      curl_library()->share_cleanup(share_);
      share_ = nullptr;
    }
  }
  ~CookieShare() {
    if (share_ != nullptr) curl_library()->share_cleanup(share_);
  }
  CookieShare(const CookieShare&) = delete;
  CookieShare& operator=(const CookieShare&) = delete;

  CURLSH* get() const { return share_; }

 private:
  static void lock(CURL*, curl_lock_data data, curl_lock_access, void* self) {
    static_cast<CookieShare*>(self)->mutexes_.at(static_cast<std::size_t>(data)).lock();
  }
  static void unlock(CURL*, curl_lock_data data, void* self) {
    static_cast<CookieShare*>(self)->mutexes_.at(static_cast<std::size_t>(data)).unlock();
  }

  CURLSH* share_;
  std::array<std::mutex, CURL_LOCK_DATA_LAST> mutexes_;
};

// Made on first use; every handle that uses it is gone before it is at the process's end.
CookieShare& cookie_share() {
  static CookieShare share;
  return share;
}

}  // namespace

bool use_wininet_cookie_store(CurlEasy& curl) {
  CURLSH* share = cookie_share().get();
  // The empty file name turns the cookie engine on without reading any file.
  return share != nullptr && curl.set(CURLOPT_SHARE, share) && curl.set(CURLOPT_COOKIEFILE, "");
}

void clear_wininet_cookie_store() {
  CurlEasy curl;
  if (curl.valid() && use_wininet_cookie_store(curl)) curl.set(CURLOPT_COOKIELIST, "ALL");
}
