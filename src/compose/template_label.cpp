/*
 * Makes a kit label on a template window, converting its UTF-8 placeholder to GBK.
 */
#include "compose/template_label.h"

#include "platform/runtime/code_page.h"

KitLabel* template_label(QWidget* window, QRect place, KitLabelLook look, const char* placeholder) {
  return new KitLabel(window, place, look, utf8_to_gbk(placeholder));
}
