#include "platform/sound_preload.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "platform/audio.h"
#include "platform/internal/audio_device.h"
#include "tests/support/fixture_media.h"
#include "tests/support/test_platform.h"

namespace {

std::vector<float> Tone(int frames) {
  std::vector<float> samples;
  for (int i = 0; i < frames; ++i) {
    const float v = 0.5f * std::sin(0.05f * i);
    samples.insert(samples.end(), {v, v});
  }
  return samples;
}

TEST(SoundPreloadTest, MusicGetsItsHandleAtOnceAndItsSamplesAtTheFinish) {
  StartTestPlatform();
  const std::string music = RegisterFixture("test/tune.ogg", EncodeOgg(44100, 2, Tone(44100)));
  // Sounds live as long as the program does, as in the game.
  static TSound* looping = nullptr;
  static TSound* once = nullptr;
  BeginLoadSound(&looping, music, 1);
  BeginLoadSound(&once, music, 0);
  ASSERT_NE(looping, nullptr);
  ASSERT_NE(once, nullptr);
  EXPECT_NE(looping, once);

  FinishSoundLoads();

  static TSound* direct = LoadSound(music, 1);
  ASSERT_NE(direct, nullptr);
  ASSERT_NE(looping->chunk, nullptr);
  EXPECT_TRUE(looping->loops);
  EXPECT_FALSE(once->loops);
  ASSERT_NE(direct->chunk, nullptr);
  ASSERT_EQ(looping->chunk->alen, direct->chunk->alen);
  EXPECT_EQ(std::memcmp(looping->chunk->abuf, direct->chunk->abuf, direct->chunk->alen), 0)
      << "the same samples as a load in one step";
}

TEST(SoundPreloadTest, AFileThatDoesNotDecodeEndsEmpty) {
  StartTestPlatform();
  const std::string broken =
      RegisterFixture("test/broken.ogg", {'O', 'g', 'g', 'S', 1, 2, 3, 4, 5, 6, 7, 8});
  TSound* sound = nullptr;
  BeginLoadSound(&sound, broken, 0);
  FinishSoundLoads();
  EXPECT_EQ(sound, nullptr);

  TSound* missing = reinterpret_cast<TSound*>(1);
  BeginLoadSound(&missing, "incbin::test/none.ogg", 0);
  EXPECT_EQ(missing, nullptr);
}

TEST(SoundPreloadTest, OtherFilesLoadAtOnce) {
  StartTestPlatform();
  const std::string effect =
      RegisterFixture("test/click.wav", EncodeWav(22050, 2, std::vector<int16_t>(2000, 300)));
  static TSound* sound = nullptr;
  BeginLoadSound(&sound, effect, 0);
  ASSERT_NE(sound, nullptr);
  EXPECT_NE(sound->chunk, nullptr);
  FinishSoundLoads();
  EXPECT_NE(sound, nullptr);
}

}  // namespace
