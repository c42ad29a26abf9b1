/*
 * Sound loading is tested in two steps. BeginLoadSound hands out a handle at once, and
 * FinishSoundLoads later fills in its samples. The resulting chunk is compared byte for byte with
 * a direct LoadSound of the same file. DecodeSoundAhead starts decoding a URL that a later
 * BeginLoadSound takes over, and a test hook makes music decode in several pieces. Files that are
 * broken, missing or of an unknown kind end with a null handle.
 */
#include "platform/sound_preload.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "platform/audio.h"
#include "platform/internal/audio_device.h"
#include "platform/internal/ogg_decode.h"
#include "platform/memory_figures.h"
#include "platform/test_mode.h"
#include "tests/support/fixture_media.h"
#include "tests/support/test_platform.h"

namespace {

// Both channels get the same value, at half of full scale.
std::vector<float> Tone(int frames) {
  std::vector<float> samples;
  for (int i = 0; i < frames; ++i) {
    const float v = 0.5f * std::sin(0.05f * i);
    samples.insert(samples.end(), {v, v});
  }
  return samples;
}

struct PreloadCase {
  const char* name;
  // Builds the file's bytes; each test calls it and registers the result itself.
  std::vector<uint8_t> (*file)();
};

class SoundPreloadTest : public ::testing::TestWithParam<PreloadCase> {};

std::vector<uint8_t> Music() {
  return EncodeOgg(44100, 2, Tone(44100));
}

// The game's effects are 22,050 Hz files, converted for the 44,100 Hz device.
std::vector<uint8_t> Effect() {
  std::vector<int16_t> samples;
  // Scaling by 20000 turns the 0.5 peak into 10000. 11025 frames at 22,050 Hz make half a second.
  for (float v : Tone(11025)) samples.push_back(static_cast<int16_t>(v * 20000));
  return EncodeWav(22050, 2, samples);
}

TEST_P(SoundPreloadTest, GetsItsHandleAtOnceAndTheSamplesOfALoadInOneStepAtTheFinish) {
  StartTestPlatform();
  const std::string url =
      RegisterFixture(std::string("test/") + GetParam().name, GetParam().file());
  // Sounds live as long as the program does, as in the game.
  static TSound* looping = nullptr;
  static TSound* once = nullptr;
  // The last argument sets looping, which is checked after the finish.
  BeginLoadSound(&looping, url, 1);
  BeginLoadSound(&once, url, 0);
  ASSERT_NE(looping, nullptr);
  ASSERT_NE(once, nullptr);
  // Two loads of the same URL still get separate handles.
  EXPECT_NE(looping, once);
  EXPECT_EQ(looping->chunk, nullptr) << "silent until the finish";

  FinishSoundLoads();

  // The direct load is the reference. Equal lengths and bytes mean the preload path gives the same
  // conversion, including the effect's change from 22,050 Hz to the device rate.
  static TSound* direct = LoadSound(url, 1);
  ASSERT_NE(direct, nullptr);
  ASSERT_NE(looping->chunk, nullptr);
  EXPECT_TRUE(looping->loops);
  EXPECT_FALSE(once->loops);
  ASSERT_NE(direct->chunk, nullptr);
  ASSERT_EQ(looping->chunk->alen, direct->chunk->alen);
  EXPECT_EQ(std::memcmp(looping->chunk->abuf, direct->chunk->abuf, direct->chunk->alen), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SoundPreloadTest,
                         ::testing::Values(PreloadCase{"tune.ogg", Music},
                                           PreloadCase{"click.wav", Effect}),
                         [](const auto& info) {
                           // Names the instances after the first four letters of the file name,
                           // "tune" and "clic".
                           return std::string(info.param.name).substr(0, 4);
                         });

TEST_P(SoundPreloadTest, ALoadTakesOverTheDecodingStartedAheadOfIt) {
  StartTestPlatform();
  const std::string url =
      RegisterFixture(std::string("test/") + GetParam().name, GetParam().file());
  const std::string unused = RegisterFixture("test/unused.ogg", Music());
  // Both URLs are decoded ahead, but only the first is claimed by a load before the finish.
  DecodeSoundAhead(url);
  DecodeSoundAhead(unused);
  static TSound* sound = nullptr;
  BeginLoadSound(&sound, url, 0);
  ASSERT_NE(sound, nullptr);

  FinishSoundLoads();

  static TSound* direct = LoadSound(url, 0);
  ASSERT_NE(direct, nullptr);
  ASSERT_NE(sound->chunk, nullptr);
  EXPECT_FALSE(sound->loops);
  ASSERT_EQ(sound->chunk->alen, direct->chunk->alen);
  EXPECT_EQ(std::memcmp(sound->chunk->abuf, direct->chunk->abuf, direct->chunk->alen), 0);
  // The figure equals the chunks of the two loaded sounds, sound and direct, so nothing from the
  // unclaimed decode is counted.
  EXPECT_EQ(MeasureMemory().soundSamples, 2 * static_cast<size_t>(direct->chunk->alen))
      << "the sound decoded ahead for no load is not kept";
}

// The pieces of a track are decoded side by side into memory that nobody clears first: a
// piece that wrote short, too far or out of place leaves other bytes than the whole decode's.
TEST(SoundPreloadPieces, ATrackOfSeveralPiecesHoldsTheSamplesOfAWholeDecode) {
  StartTestPlatform();
  // With signed 16-bit stereo at 44,100 Hz, the chunk's bytes can be compared directly with the
  // decoder's interleaved samples.
  ASSERT_EQ(DeviceFormat(), AUDIO_S16LSB) << "the device plays the decoded samples as they are";
  ASSERT_EQ(DeviceChannels(), 2);
  ASSERT_EQ(DeviceRate(), 44100);
  // The two channels differ, so that swapped channels or a piece shifted by a frame show; the
  // pieces end inside packets, and the last is shorter than the others.
  std::vector<float> samples;
  for (int i = 0; i < 50000; ++i) {
    samples.push_back(0.5f * std::sin(0.031f * i));
    samples.push_back(0.4f * std::sin(0.007f * i + 1.0f));
  }
  const std::vector<uint8_t> file = EncodeOgg(44100, 2, samples);
  DecodedSound whole;
  ASSERT_TRUE(DecodeOgg(file.data(), file.size(), &whole));
  // 50,000 frames in 12,000-frame pieces make four full pieces and a last one of 2,000. The
  // setting is put back to 0 once the loads are finished.
  testmode::SetMusicPieceFrames(12000);
  static TSound* sound = nullptr;
  BeginLoadSound(&sound, RegisterFixture("test/pieces.ogg", file), 0);
  FinishSoundLoads();
  testmode::SetMusicPieceFrames(0);

  ASSERT_NE(sound, nullptr);
  ASSERT_NE(sound->chunk, nullptr);
  // alen is in bytes: 50,000 frames × 2 channels × 2 bytes = 200,000.
  ASSERT_EQ(sound->chunk->alen, whole.samples.size() * sizeof(int16_t));
  EXPECT_EQ(std::memcmp(sound->chunk->abuf, whole.samples.data(), sound->chunk->alen), 0);
}

TEST(SoundPreloadFailures, AFileThatDoesNotDecodeEndsEmpty) {
  StartTestPlatform();
  const std::string brokenOgg =
      RegisterFixture("test/broken.ogg", {'O', 'g', 'g', 'S', 1, 2, 3, 4, 5, 6, 7, 8});
  const std::string brokenWav = RegisterFixture(
      "test/broken.wav", {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  TSound* ogg = nullptr;
  TSound* wav = nullptr;
  BeginLoadSound(&ogg, brokenOgg, 0);
  BeginLoadSound(&wav, brokenWav, 0);
  // The broken file still gets a handle at the start. The finish then sets both handles to null.
  EXPECT_NE(wav, nullptr) << "a handle until the finish finds it broken";
  FinishSoundLoads();
  EXPECT_EQ(ogg, nullptr);
  EXPECT_EQ(wav, nullptr);

  // Presetting the pointer to 1 shows that BeginLoadSound itself writes null, with no finish, for
  // a missing embedded file and for a file of a kind it does not load.
  TSound* missing = reinterpret_cast<TSound*>(1);
  BeginLoadSound(&missing, "incbin::test/none.ogg", 0);
  EXPECT_EQ(missing, nullptr);
  TSound* text = reinterpret_cast<TSound*>(1);
  BeginLoadSound(&text, RegisterFixture("test/notes.txt", {'n', 'o', 't', 'e', 's'}), 0);
  EXPECT_EQ(text, nullptr);
}

}  // namespace
