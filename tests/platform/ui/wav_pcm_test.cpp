/*
 * Checks parse_wav_pcm against WAVE files that wav_with assembles byte by byte in memory. Every
 * file is stereo at 44100 Hz, with an odd-sized chunk ahead of "fmt ", so the parser has to walk
 * the chunk list. The file's data chunk may hold fewer bytes than its header declares. The tests
 * check four things: the format fields and sample pointer the parser finds, the trimming of a
 * short data chunk to whole frames, and its refusal of empty, non-WAVE, floating-point and cut-off
 * input.
 */
#include "platform/ui/wav_pcm.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

// Writes every field little-endian. data_size is what the data chunk's header declares;
// data_present is how many zero bytes actually follow it.
ByteSet wav_with(std::uint16_t format, std::uint32_t data_size, std::size_t data_present,
                 std::uint16_t bits_per_sample = 16) {
  ByteSet b;
  // Byte by byte: g++ 12 warns, wrongly, about a range insert into the empty set.
  auto tag = [&](std::string_view t) {
    for (const char c : t) b.push_back(static_cast<std::uint8_t>(c));
  };
  auto u16 = [&](std::uint32_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
  };
  auto u32 = [&](std::uint32_t v) {
    u16(v & 0xFFFF);
    u16(v >> 16);
  };
  tag("RIFF");
  // The RIFF size stays 0, and the tests still expect a parse, so the parser must not depend on
  // this field.
  u32(0);
  tag("WAVE");
  tag("LIST");  // an unrelated chunk before the format, odd-sized
  u32(3);
  // Three bytes of content plus one pad byte, since RIFF chunks are padded to an even size; the
  // parser has to skip the pad to reach "fmt ".
  b.insert(b.end(), {1, 2, 3, 0});
  tag("fmt ");
  u32(16);
  u16(format);
  u16(2);
  // Bytes per stereo frame, with samples rounded up to whole bytes: 8 bits gives 2, 16 gives 4, 24
  // gives (24 + 7) / 8 = 3 times 2 = 6, and 32 gives 8.
  const std::uint16_t frame_bytes = 2 * ((bits_per_sample + 7) / 8);
  u32(44100);
  u32(44100 * frame_bytes);
  u16(frame_bytes);
  u16(bits_per_sample);
  tag("data");
  u32(data_size);
  b.insert(b.end(), data_present, 0);
  return b;
}

TEST(WavPcm, FindsFormatAndSamplesPastOtherChunks) {
  const ByteSet wav = wav_with(1, 400, 400);
  const auto pcm = parse_wav_pcm(wav);
  ASSERT_TRUE(pcm);
  EXPECT_EQ(pcm->channels, 2);
  EXPECT_EQ(pcm->sample_rate, 44100u);
  EXPECT_EQ(pcm->bits_per_sample, 16);
  EXPECT_EQ(pcm->sample_bytes, 400u);
  // The samples pointer points into the caller's bytes, at the start of the last 400, rather than
  // into a copy.
  EXPECT_EQ(pcm->samples, wav.data() + wav.size() - 400);
}

TEST(WavPcm, CutsAShortDataChunkToWholeFramesOfEverySampleSize) {
  // Stereo; 24-bit samples are packed in three bytes, so a frame is six.
  const struct {
    std::uint16_t bits;
    std::size_t present;
    std::size_t whole_frames_bytes;
  } cases[] = {{8, 101, 100}, {16, 102, 100}, {24, 101, 96}, {32, 103, 96}};
  // Each case rounds down to a multiple of the frame: 101 bytes of 24-bit stereo is 16 frames of
  // six, which is 96, and 103 bytes of 32-bit is 12 frames of eight, which is 96.
  for (const auto& c : cases) {
    const auto pcm = parse_wav_pcm(wav_with(1, 400, c.present, c.bits));
    ASSERT_TRUE(pcm) << c.bits;
    EXPECT_EQ(pcm->bits_per_sample, c.bits);
    EXPECT_EQ(pcm->sample_bytes, c.whole_frames_bytes) << c.bits;
  }
}

TEST(WavPcm, RefusesWhatIsNotPcmWave) {
  EXPECT_FALSE(parse_wav_pcm({}));
  // A RIFF header whose form type is not WAVE.
  EXPECT_FALSE(parse_wav_pcm(to_byte_set("RIFF\0\0\0\0AVI ")));
  EXPECT_FALSE(parse_wav_pcm(wav_with(3, 400, 400)));  // floating point
  ByteSet cut = wav_with(1, 400, 400);
  // Thirty bytes end inside the "fmt " chunk's size field: 12 for the RIFF header, 12 for the LIST
  // chunk, 4 for the tag and 2 of its size.
  cut.resize(30);
  EXPECT_FALSE(parse_wav_pcm(cut));
}

}  // namespace
