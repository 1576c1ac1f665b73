#pragma once

#include <QString>
#include <QStringList>

// The installed Chinese faces that stand in for the Windows faces the program
// names ("微软雅黑" for the controls and the kit, "宋体" for the default font),
// which Linux does not have. One list, in the order the program prefers them:
// Debian's sans faces. The Song (serif) faces go before them where "宋体" is meant.
QStringList chinese_sans_families();
QStringList chinese_song_families();  // the Song faces, then the sans ones

// The first family of the list that is installed (names compared without
// regard to case; aliases such as "sans-serif" are not resolved); failing that,
// any installed Simplified Chinese family; empty when there is none.
QString first_installed_family(const QStringList& families);
