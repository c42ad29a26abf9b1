/*
 * Checks ConvertWav against SDL_mixer's WAV loader, and checks that ConvertWav and CheckWav reject
 * bytes that are not a whole WAV file. Each parameterised case encodes a sine wave with EncodeWav
 * at a given rate, channel count and sample count. It converts the result and compares it byte for
 * byte with the chunk that Mix_LoadWAV_RW makes from the same bytes.
 */
#include "platform/internal/wav_convert.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/fixture_media.h"
#include "tests/support/test_platform.h"

namespace {

struct WavCase {
  int rate;
  int channels;
  int samples;  // not always whole frames
};

class WavConvertTest : public ::testing::TestWithParam<WavCase> {};

std::vector<int16_t> Wave(int count) {
  std::vector<int16_t> samples;
  for (int i = 0; i < count; ++i) {
    // A sine of amplitude 9000, well inside int16, stepping 0.07 radians so that consecutive
    // samples differ.
    samples.push_back(static_cast<int16_t>(9000 * std::sin(0.07 * i)));
  }
  return samples;
}

// The samples must be what the mixer's own WAV loader would have made of the file, so that
// a sound sounds the same whichever way it was loaded.
TEST_P(WavConvertTest, GivesTheSamplesOfTheMixersOwnLoader) {
  StartTestPlatform();
  const WavCase& c = GetParam();
  const std::vector<uint8_t> file = EncodeWav(c.rate, c.channels, Wave(c.samples));
  std::vector<uint8_t> converted;
  ASSERT_TRUE(ConvertWav(file.data(), file.size(), &converted));

  Mix_Chunk* chunk =
      Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1);
  ASSERT_NE(chunk, nullptr);
  ASSERT_EQ(converted.size(), chunk->alen);
  EXPECT_EQ(std::memcmp(converted.data(), chunk->abuf, chunk->alen), 0);
  Mix_FreeChunk(chunk);
}

// With two channels, 3001 and 2001 samples end in half a frame, which the conversion must treat
// the same way the mixer does.
INSTANTIATE_TEST_SUITE_P(Formats, WavConvertTest,
                         ::testing::Values(WavCase{22050, 2, 8000}, WavCase{22050, 2, 3001},
                                           WavCase{22050, 1, 3001}, WavCase{44100, 2, 2001},
                                           WavCase{48000, 1, 500}),
                         [](const auto& info) {
                           // Names each case, for example 22050Hz2Channels8000Samples.
                           return std::to_string(info.param.rate) + "Hz" +
                                  std::to_string(info.param.channels) + "Channels" +
                                  std::to_string(info.param.samples) + "Samples";
                         });

TEST(WavConvert, RefusesWhatIsNoWavFile) {
  StartTestPlatform();
  std::vector<uint8_t> file = EncodeWav(22050, 2, Wave(100));
  std::vector<uint8_t> converted;
  // Twelve bytes that begin with another container's tag instead of a WAV header.
  const std::vector<uint8_t> ogg = {'O', 'g', 'g', 'S', 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_FALSE(ConvertWav(ogg.data(), ogg.size(), &converted));
  EXPECT_FALSE(CheckWav(ogg.data(), ogg.size()));
  // The header alone, with no format or data chunk after it.
  EXPECT_FALSE(ConvertWav(file.data(), 12, &converted));
  EXPECT_FALSE(CheckWav(file.data(), 12));
  EXPECT_TRUE(CheckWav(file.data(), file.size()));
}

}  // namespace
