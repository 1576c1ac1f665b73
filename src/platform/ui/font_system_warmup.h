#pragma once

// Fontconfig reads its configuration files and font caches once per process,
// on the first use of a font: the largest single piece of a start. The
// warm-up does that reading on a thread of its own, begun as the program
// starts, so that it runs beside the making of the QApplication; the window
// layer waits for it before its first font, so Qt's font database then finds
// fontconfig ready instead of reading everything again on the user interface
// thread. Which fonts are chosen does not change: fontconfig's set-up is one
// per process, whichever thread makes it.

// Begins the warm-up; a second call does nothing. Safe before the QApplication.
void start_font_system_warmup();

// Returns once a begun warm-up has ended; at once when none was begun. Called
// on the user interface thread before its first use of a font.
void await_font_system_warmup();
