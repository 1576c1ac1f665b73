#include "platform/grid/grid_settings.h"

#include <algorithm>
#include <string_view>

LogFont default_grid_font() {
  LogFont font;
  font.height = -12;  // 9 points at 96 dots per inch
  font.weight = 400;
  font.char_set = 134;                                      // GB2312_CHARSET
  constexpr std::string_view song_ti = "\xCB\xCE\xCC\xE5";  // "宋体" in GBK
  std::copy(song_ti.begin(), song_ti.end(), font.face_name.begin());
  return font;
}
