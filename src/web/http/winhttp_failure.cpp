/*
 * Maps each WinHttpFailure to its numbered GBK message, built once from UTF-8 literals on the
 * first call.
 */
#include "web/http/winhttp_failure.h"

#include <array>

#include "platform/runtime/code_page.h"

const GbkText& winhttp_failure_text(WinHttpFailure failure) {
  static const std::array<GbkText, 14> texts = {
      utf8_to_gbk("700 当前系统不支持WinHttp服务!"),
      utf8_to_gbk("701 解析URL地址失败!"),
      utf8_to_gbk("702 创建WinHttp会话失败!"),
      utf8_to_gbk("703 创建WinHttp连接失败!"),
      utf8_to_gbk("704 创建WinHttp请求失败!"),
      utf8_to_gbk("705 设置超时时间失败!"),
      utf8_to_gbk("706 设置服务器凭证失败!"),
      utf8_to_gbk("707 设置代理凭证失败!"),
      utf8_to_gbk("708 禁止自动设置Cookies失败!"),
      utf8_to_gbk("709 重定向设置失败!"),
      utf8_to_gbk("710 设置协议头失败!"),
      utf8_to_gbk("711 发送请求失败!"),
      utf8_to_gbk("712 服务器未响应!"),
      utf8_to_gbk("713 读取数据失败!"),
  };
  // The enum runs from 700 to 713, so subtracting 700 gives the index: send (711) gives entry 11.
  // at() throws for a value outside the table.
  return texts.at(static_cast<std::size_t>(static_cast<int>(failure) - 700));
}
