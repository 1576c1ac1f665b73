/*
 * Walks the RIFF chunks of WAVE bytes in memory. It takes the format from the "fmt " chunk and
 * points the result into the first "data" chunk after it, copying no samples.
 */
#include "platform/ui/wav_pcm.h"

#include <cstring>

namespace {

constexpr std::uint16_t format_pcm = 1;
constexpr std::size_t chunk_header_size = 8;
constexpr std::size_t riff_header_size = 12;

// Little-endian reads. The top byte is widened before the shift by 24 so that it does not pass
// through a signed int.
std::uint32_t u16_at(const ByteSet& b, std::size_t at) { return b[at] | (b[at + 1] << 8); }
std::uint32_t u32_at(const ByteSet& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
bool tag_at(const ByteSet& b, std::size_t at, const char* tag) {
  return std::memcmp(b.data() + at, tag, 4) == 0;
}

}  // namespace

std::optional<WavPcm> parse_wav_pcm(const ByteSet& bytes) {
  if (bytes.size() < riff_header_size || !tag_at(bytes, 0, "RIFF") || !tag_at(bytes, 8, "WAVE"))
    return std::nullopt;
  WavPcm pcm;
  bool have_format = false;
  std::size_t at = riff_header_size;
  while (at + chunk_header_size <= bytes.size()) {
    const std::size_t size = u32_at(bytes, at + 4);
    const std::size_t body = at + chunk_header_size;
    const std::size_t available = bytes.size() - body;
    if (tag_at(bytes, at, "fmt ")) {
      // A PCM fmt body holds at least 16 bytes, with bits per sample at offset 14.
      if (size < 16 || size > available || u16_at(bytes, body) != format_pcm) return std::nullopt;
      pcm.channels = static_cast<std::uint16_t>(u16_at(bytes, body + 2));
      pcm.sample_rate = u32_at(bytes, body + 4);
      pcm.bits_per_sample = static_cast<std::uint16_t>(u16_at(bytes, body + 14));
      have_format = true;
    } else if (tag_at(bytes, at, "data") && have_format) {
      const std::size_t frame = std::size_t{pcm.channels} * ((pcm.bits_per_sample + 7) / 8);
      if (frame == 0 || pcm.sample_rate == 0) return std::nullopt;
      // A short data chunk is cut to the bytes present and then to whole frames: 10 bytes of
      // 4-byte stereo 16-bit frames give 8.
      const std::size_t length = size < available ? size : available;
      pcm.samples = bytes.data() + body;
      pcm.sample_bytes = length - length % frame;
      return pcm;
    }
    if (size > available) break;
    // After a chunk of size 5, the next header starts 6 bytes past the body.
    at = body + size + (size & 1);  // chunks are padded to even lengths
  }
  return std::nullopt;
}
