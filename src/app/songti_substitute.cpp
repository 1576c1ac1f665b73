/*
 * Registers the first installed family from the Chinese Song list as the substitute for the Songti
 * face name. When none is installed, no substitution is made and the empty family is returned.
 */
#include "app/songti_substitute.h"

#include <QFont>

#include "app/default_font.h"
#include "app/font_family.h"
#include "platform/ui/chinese_fonts.h"

QString map_songti_to_cjk_font() {
  QString family = first_installed_family(chinese_song_families());
  if (!family.isEmpty()) QFont::insertSubstitution(face_to_qstring(songti_face), family);
  return family;
}
