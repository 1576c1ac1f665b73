/*
 * Makes one HTTP request through a step-by-step set-up and exchange, and turns the response into
 * text. WinHttpCall::run advances steps_ before each stage, so a failure returns the number of
 * stages it reached. That failure writes its text to status_text. http_request_winhttp then calls
 * process_events that many times while the call, and with it the transfer's handles, is still
 * alive. Only after those passes does it move the result out. The RegexObject is created first and
 * outlives the call.
 */
#include "web/http/http_winhttp.h"

#include "web/http/request_method.h"
#include "web/http/winhttp_failure.h"
#include "web/http/winhttp_header_block.h"
#include "web/http/winhttp_response.h"
#include "web/http/winhttp_transfer.h"
#include "web/http/winhttp_url.h"
#include "web/regex/regex_object.h"

namespace {

// Method values other than POST, HEAD and PUT all fall back to GET.
const char* verb_of(int method) {
  switch (method) {
    case request_method_post:
      return "POST";
    case request_method_head:
      return "HEAD";
    case request_method_put:
      return "PUT";
    default:
      return "GET";
  }
}

// Credentials are set only when both the user and the password are non-empty; either one alone is
// ignored.
bool both_given(const OptionalArg<GbkText>& user, const OptionalArg<GbkText>& password) {
  return !user.value.empty() && !password.value.empty();
}

// The set-up and exchange of one call. run() gives the number of wind-up
// passes due: one for each nested step entered, none after an early return.
class WinHttpCall {
 public:
  WinHttpCall(const GbkText& url, const WinHttpRequestOptions& options, RegexObject& regex,
              const ProcessEvents& process_events)
      : url_(url), options_(options), regex_(regex), process_events_(process_events) {}

  int run();
  GbkText& result() { return result_; }

 private:
  // Writes the failure text through output_of, with spare_status_ as the fallback target, and
  // returns the steps reached as the count of passes.
  int failed(WinHttpFailure failure) {
    output_of(options_.status_text, spare_status_) = winhttp_failure_text(failure);
    return steps_;
  }
  // Same status text, but zero passes, whatever steps_ holds.
  int returned_early(WinHttpFailure failure) {
    failed(failure);
    return 0;
  }
  int set_up_and_exchange(const WinHttpUrl& url);

  const GbkText& url_;
  const WinHttpRequestOptions& options_;
  RegexObject& regex_;
  const ProcessEvents& process_events_;
  WinHttpTransfer transfer_;
  GbkText spare_status_;
  GbkText result_;
  // Passes owed. For example, a failed connect leaves it at 3, giving three passes.
  int steps_ = 0;
};

int WinHttpCall::run() {
  // Checked before steps_ is raised, so a libcurl that cannot start gives no pass.
  if (!curl_ready()) return returned_early(WinHttpFailure::platform);
  steps_ = 1;
  const auto url = split_winhttp_url(url_);
  if (!url) return failed(WinHttpFailure::url);
  return set_up_and_exchange(*url);
}

int WinHttpCall::set_up_and_exchange(const WinHttpUrl& url) {
  const auto& o = options_;
  steps_ = 2;
  if (!transfer_.open_session(o.proxy.value)) return failed(WinHttpFailure::session);
  steps_ = 3;
  if (!transfer_.connect(url)) return failed(WinHttpFailure::connection);
  steps_ = 4;
  if (!transfer_.open_request(verb_of(o.method.value))) return failed(WinHttpFailure::request);
  steps_ = 5;
  // A refused time-out returns 5. The credential and redirect failures below also come after
  // steps_ = 5, but they return 0.
  if (!transfer_.set_timeouts(winhttp_timeout_ms(o.timeout_seconds))) return failed(WinHttpFailure::timeouts);
  if (both_given(o.server_user, o.server_password) &&
      !transfer_.set_server_credentials(o.server_user.value, o.server_password.value)) {
    return returned_early(WinHttpFailure::server_credentials);
  }
  if (both_given(o.proxy_user, o.proxy_password) &&
      !transfer_.set_proxy_credentials(o.proxy_user.value, o.proxy_password.value)) {
    return returned_early(WinHttpFailure::proxy_credentials);
  }
  // Automatic cookies need no switching off: the handle is never given a cookie
  // store, so cookies travel only in the header block.
  if (o.no_redirect.value && !transfer_.disable_redirects()) {
    return returned_early(WinHttpFailure::redirects_off);
  }
  steps_ = 6;
  // Cookies are sent only when the option is given and points at text; otherwise the block gets
  // the empty text.
  const GbkText cookies = o.cookies.given && o.cookies.value != nullptr ? *o.cookies.value : GbkText();
  if (!transfer_.set_headers(winhttp_header_block(o.extra_headers.value, cookies))) {
    return failed(WinHttpFailure::headers);
  }
  steps_ = 7;
  // A refused body is reported as a send failure at 7 passes, like a failed send during the
  // exchange.
  if (!transfer_.set_body(o.body_text.value)) return failed(WinHttpFailure::send);
  const auto outcome = transfer_.exchange();
  if (outcome == WinHttpTransfer::Outcome::send_failed) return failed(WinHttpFailure::send);
  steps_ = 8;
  // A failed receive gives 8 passes; a completed exchange reaches 9.
  if (outcome == WinHttpTransfer::Outcome::receive_failed) return failed(WinHttpFailure::receive);
  steps_ = 9;
  result_ = process_winhttp_response(transfer_.take_response(), options_, regex_, process_events_);
  return steps_;
}

}  // namespace

GbkText http_request_winhttp(const GbkText& url, const WinHttpRequestOptions& options,
                             const ProcessEvents& process_events) {
  // Declared before the call, so it is still alive while the handles close.
  RegexObject regex;  // opens the call's com_initialize pair, closed when it goes
  GbkText result;
  {
    WinHttpCall call(url, options, regex, process_events);
    const int passes = call.run();
    // An empty process_events skips every pass.
    for (int pass = 0; pass < passes && process_events; ++pass) process_events();
    // Moved out before the call's destructor closes the handles at the closing brace.
    result = std::move(call.result());
  }  // the handles close here, after the wind-up
  return result;
}
