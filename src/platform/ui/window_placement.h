#pragma once

// Whether the program chooses where its top-level windows stand. Wayland lets
// no client place or move its own window: the compositor places each one, and
// a window written to a place stays where the compositor put it.
bool program_places_windows();
