/*
 * Plays in-memory PCM WAV bytes through ALSA's default playback device, on one detached thread per
 * sound. play_on_device parses the bytes, picks the matching ALSA sample format, writes every
 * whole frame and waits for them to play.
 */
#include "platform/ui/sound_player.h"

#include <alsa/asoundlib.h>

#include <memory>
#include <mutex>
#include <thread>

#include "platform/ui/wav_pcm.h"

namespace {

constexpr unsigned int device_latency_us = 100'000;

struct PcmCloser {
  void operator()(snd_pcm_t* pcm) const { snd_pcm_close(pcm); }
};
using PcmHandle = std::unique_ptr<snd_pcm_t, PcmCloser>;

// ALSA reports a missing device on stderr; no device is an ordinary case here.
void quiet_alsa_errors(const char*, int, const char*, int, const char*, ...) {}

snd_pcm_format_t sample_format(std::uint16_t bits) {
  switch (bits) {
    case 8:
      return SND_PCM_FORMAT_U8;
    case 16:
      return SND_PCM_FORMAT_S16_LE;
    case 24:
      return SND_PCM_FORMAT_S24_3LE;
    case 32:
      return SND_PCM_FORMAT_S32_LE;
    default:
      return SND_PCM_FORMAT_UNKNOWN;
  }
}

void play_on_device(const ByteSet& wav) {
  const auto pcm = parse_wav_pcm(wav);
  // Only 8, 16, 24 and 32 bits have a format, so any other width plays nothing.
  if (!pcm || sample_format(pcm->bits_per_sample) == SND_PCM_FORMAT_UNKNOWN) return;
  snd_pcm_t* raw = nullptr;
  if (snd_pcm_open(&raw, "default", SND_PCM_STREAM_PLAYBACK, 0) < 0) return;
  const PcmHandle device(raw);
  if (snd_pcm_set_params(raw, sample_format(pcm->bits_per_sample), SND_PCM_ACCESS_RW_INTERLEAVED,
                         pcm->channels, pcm->sample_rate, 1, device_latency_us) < 0)
    return;
  const std::size_t frame_bytes = std::size_t{pcm->channels} * (pcm->bits_per_sample / 8);
  const std::uint8_t* at = pcm->samples;
  auto frames_left = static_cast<snd_pcm_uframes_t>(pcm->sample_bytes / frame_bytes);
  while (frames_left > 0) {
    snd_pcm_sframes_t written = snd_pcm_writei(raw, at, frames_left);
    // An underrun or suspend is recovered silently and the write is retried; a failure that cannot
    // be recovered ends playback.
    if (written < 0) written = snd_pcm_recover(raw, static_cast<int>(written), 1);
    if (written < 0) return;
    at += static_cast<std::size_t>(written) * frame_bytes;
    frames_left -= static_cast<snd_pcm_uframes_t>(written);
  }
  // Blocks until the queued frames have played, so closing the device does not cut the sound
  // short.
  snd_pcm_drain(raw);
}

}  // namespace

void play_sound(const ByteSet& wav) {
  static std::once_flag quiet;
  std::call_once(quiet, [] { snd_lib_error_set_handler(quiet_alsa_errors); });
  // The thread owns a copy of the bytes, so the caller's buffer may go as soon as this returns.
  std::thread([bytes = wav] { play_on_device(bytes); }).detach();
}
