#pragma once

#include "platform/runtime/gbk_text.h"

// The numbered failure texts of the WinHTTP client, one per step that can fail.
enum class WinHttpFailure {
  platform = 700,
  url = 701,
  session = 702,
  connection = 703,
  request = 704,
  timeouts = 705,
  server_credentials = 706,
  proxy_credentials = 707,
  cookies_off = 708,
  redirects_off = 709,
  headers = 710,
  send = 711,
  receive = 712,
  read = 713,
};

// The GBK text of a failure, for instance "711 发送请求失败!".
const GbkText& winhttp_failure_text(WinHttpFailure failure);
