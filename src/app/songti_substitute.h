#pragma once

#include <QString>

// "宋体" is not on Linux. Maps it to an installed Chinese font, a Song (serif)
// face when there is one, so the font system knows the name. Gives the family
// it was mapped to; empty when no Chinese font is installed.
QString map_songti_to_cjk_font();
