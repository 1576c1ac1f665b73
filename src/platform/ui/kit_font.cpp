#include "platform/ui/kit_font.h"

#include <QStringList>

QFont kit_font(int pixel_size, bool grid_fit) {
  QFont font;
  font.setFamilies(QStringList{QStringLiteral("微软雅黑"), QStringLiteral("WenQuanYi Micro Hei"),
                               QStringLiteral("Noto Sans CJK SC")});
  font.setPixelSize(pixel_size);
  font.setWeight(QFont::Normal);
  font.setStyle(QFont::StyleNormal);
  font.setHintingPreference(grid_fit ? QFont::PreferFullHinting : QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}
