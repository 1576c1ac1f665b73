#include "app/base_picture_fetch.h"

#include <utility>

#include "app/program_globals.h"
#include "platform/runtime/code_page.h"
#include "platform/ui/picture_decoding.h"
#include "platform/ui/window_layer.h"
#include "web/http/http_wininet.h"
#include "web/query/web_content_query.h"

namespace {

// The bytes behind the link that the service gives for the page, being
// decoded on a worker thread while the next page is fetched; or nothing. A
// body longer than a page picture can be would cost time and memory at every
// page switch, so it is dropped undecoded and the built-in picture serves.
EncodedPicture download_base_picture(const char* utf8_title) {
  const GbkText type = utf8_to_gbk("单板-PC澜舟充值中心");
  const GbkText link = query_web_content(type, utf8_to_gbk(utf8_title), process_events);
  ByteSet bytes = http_request_wininet(link, {}, max_base_picture_bytes + 1);
  if (bytes.empty() || bytes.size() > max_base_picture_bytes) return {};
  return decode_picture_ahead(std::move(bytes));
}

// The download once its decoding is done, with the picture decoded, so that
// its page does not decode it again. A body that is not a picture (an error
// page, a cut-off download) would show as an empty page: it is dropped too.
EncodedPicture checked_base_picture(EncodedPicture download) {
  if (!download.decoded.valid() || download.decoded.get().isNull()) return {};
  return download;
}

}  // namespace

void fetch_base_pictures() {
  EncodedPicture service = download_base_picture("服务开通");
  EncodedPicture account = download_base_picture("我的账户");
  EncodedPicture game = download_base_picture("游戏充值");
  ProgramGlobals& globals = program_globals();
  globals.service_web_base_picture = checked_base_picture(std::move(service));
  globals.account_web_base_picture = checked_base_picture(std::move(account));
  globals.game_web_base_picture = checked_base_picture(std::move(game));
}
