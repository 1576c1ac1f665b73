#pragma once

#include "platform/runtime/byte_set.h"

// Plays a PCM WAV held in memory, once, on a thread of its own, and returns at
// once. Sounds started one after another play together. A machine without a
// sound device, or bytes that are not PCM WAV, give silence and no error.
void play_sound(const ByteSet& wav);
