/*
 * Builds the kit label font, trying the named face first and then the Chinese sans families in
 * order.
 */
#include "platform/ui/kit_font.h"

#include <QStringList>

#include "platform/ui/chinese_fonts.h"

QFont kit_font(int pixel_size, KitTextRendering rendering) {
  QFont font;
  font.setFamilies(QStringList{QStringLiteral("微软雅黑")} + chinese_sans_families());
  font.setPixelSize(pixel_size);
  font.setWeight(QFont::Normal);
  font.setStyle(QFont::StyleNormal);
  // grid_fit asks for full hinting, and the other mode turns hinting off.
  font.setHintingPreference(rendering == KitTextRendering::grid_fit ? QFont::PreferFullHinting
                                                                    : QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}
