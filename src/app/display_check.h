#pragma once

#include <string>

// Whether the program has a display to show its windows on: the X server named
// by DISPLAY answers, or a Wayland display or a Qt platform is named. Without
// one Qt would abort; the program says so plainly instead. Gives the reason
// when there is none.
bool display_reachable(std::string& reason);
