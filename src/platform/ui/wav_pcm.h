#pragma once

#include <cstdint>
#include <optional>

#include "platform/runtime/byte_set.h"

// The playable part of a RIFF/WAVE file held in memory: integer PCM only.
struct WavPcm {
  std::uint16_t channels = 0;
  std::uint32_t sample_rate = 0;
  std::uint16_t bits_per_sample = 0;
  const std::uint8_t* samples = nullptr;  // points into the parsed bytes
  std::size_t sample_bytes = 0;           // whole frames only
};

// Finds the "fmt " and "data" chunks; nullopt for anything that is not PCM WAVE
// or runs past the end of the bytes (a short data chunk is cut to what is there).
std::optional<WavPcm> parse_wav_pcm(const ByteSet& bytes);
