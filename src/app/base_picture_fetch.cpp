#include "app/base_picture_fetch.h"

#include <utility>

#include "app/program_globals.h"
#include "platform/runtime/code_page.h"
#include "platform/ui/picture_decoding.h"
#include "platform/ui/window_layer.h"
#include "web/http/http_wininet.h"
#include "web/query/web_content_query.h"

namespace {

// The bytes behind the link that the service gives for the page, or the empty
// byte set. A body that is not a picture (an error page, a cut-off download)
// would show as an empty page, and one longer than a page picture can be
// would cost time and memory at every page switch, so either is dropped and
// the built-in picture serves. The picture decoded for the check goes along,
// so that its page does not decode it again.
EncodedPicture fetch_base_picture(const char* utf8_title) {
  const GbkText type = utf8_to_gbk("单板-PC澜舟充值中心");
  const GbkText link = query_web_content(type, utf8_to_gbk(utf8_title), process_events);
  ByteSet bytes = http_request_wininet(link, {}, max_base_picture_bytes + 1);
  if (bytes.size() > max_base_picture_bytes) return {};
  QImage decoded = decode_picture(bytes);
  if (decoded.isNull()) return {};
  return with_decoded_picture(std::move(bytes), std::move(decoded));
}

}  // namespace

void fetch_base_pictures() {
  ProgramGlobals& globals = program_globals();
  globals.service_web_base_picture = fetch_base_picture("服务开通");
  globals.account_web_base_picture = fetch_base_picture("我的账户");
  globals.game_web_base_picture = fetch_base_picture("游戏充值");
}
