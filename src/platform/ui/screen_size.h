#pragma once

// The primary screen's size in pixels.
int screen_width();
int screen_height();
