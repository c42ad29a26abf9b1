/*
 * The Ogg decoder is checked three ways: a whole-stream decode, a probe of the stream's rate,
 * channels and frame count, and decodes of frame ranges. Each range must equal, sample for sample,
 * the matching slice of the whole decode. A range running past the end, a truncated stream and an
 * empty input must each fail.
 */
#include "platform/internal/ogg_decode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/support/fixture_media.h"

namespace {

// A stereo tone whose two channels differ, so a piece shifted by a frame or with its
// channels swapped shows.
std::vector<uint8_t> Track(int frames) {
  // Samples are interleaved: left then right for each frame.
  std::vector<float> samples;
  for (int i = 0; i < frames; ++i) {
    samples.push_back(0.5f * std::sin(0.031f * i));
    samples.push_back(0.4f * std::sin(0.007f * i + 1.0f));
  }
  return EncodeOgg(44100, 2, samples);
}

TEST(OggDecodeTest, PiecesDecodeToTheSamplesOfTheWholeStream) {
  const std::vector<uint8_t> file = Track(150000);
  DecodedSound whole;
  ASSERT_TRUE(DecodeOgg(file.data(), file.size(), &whole));
  OggLayout layout;
  ASSERT_TRUE(ProbeOgg(file.data(), file.size(), &layout));
  EXPECT_EQ(layout.rate, 44100);
  EXPECT_EQ(layout.channels, 2);
  // A frame holds one sample per channel, so the stereo decode has twice as many samples as
  // frames.
  ASSERT_EQ(layout.frames * 2, static_cast<int64_t>(whole.samples.size()));

  // The start, pieces that begin and end inside a packet, and the very end.
  const struct {
    int64_t first;
    int64_t count;
  } pieces[] = {{0, 4096},
                {1, 777},
                {65537, 30001},
                {100000, layout.frames - 100000},
                {layout.frames - 1, 1}};
  for (const auto& piece : pieces) {
    // Prefilled with 0x5555 so that samples a piece fails to write differ from the expected ones.
    std::vector<int16_t> samples(static_cast<size_t>(piece.count * 2), 0x5555);
    ASSERT_TRUE(DecodeOggFrames(file.data(), file.size(), piece.first, piece.count, samples.data()))
        << "from frame " << piece.first;
    // Frame f starts at sample 2f: the piece {65537, 30001} is compared with samples 131074 up to,
    // not including, 191076.
    const std::vector<int16_t> expected(whole.samples.begin() + piece.first * 2,
                                        whole.samples.begin() + (piece.first + piece.count) * 2);
    EXPECT_EQ(samples, expected) << "from frame " << piece.first;
  }
}

TEST(OggDecodeTest, APiecePastTheEndOrABrokenStreamFails) {
  const std::vector<uint8_t> file = Track(20000);
  OggLayout layout;
  ASSERT_TRUE(ProbeOgg(file.data(), file.size(), &layout));
  std::vector<int16_t> samples(2 * 20, 0);
  // Starting 10 frames before the end and asking for 20 runs 10 frames past it, so the call fails.
  EXPECT_FALSE(DecodeOggFrames(file.data(), file.size(), layout.frames - 10, 20, samples.data()));

  // Only the first 64 bytes of the stream are kept, which is not enough for the probe.
  const std::vector<uint8_t> broken(file.begin(), file.begin() + 64);
  EXPECT_FALSE(ProbeOgg(broken.data(), broken.size(), &layout));
  EXPECT_FALSE(ProbeOgg(nullptr, 0, &layout));
}

}  // namespace
