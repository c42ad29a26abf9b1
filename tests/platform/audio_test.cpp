/*
 * Checks the platform audio layer against the test-mode capture of what the device mixes. Sounds
 * are built in memory as WAV or Ogg, registered as fixtures and loaded; a test plays them on a
 * channel from AllocateChannel, waits with CaptureFor, and reads pitch, level or sample order back
 * from the interleaved capture. A change is only heard after the mix lag, so level and silence
 * checks skip that stretch. The last test opens no device and checks that loading still rejects
 * bad files while playback does nothing.
 */
#include "platform/audio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <numbers>
#include <thread>

#include "platform/memory_figures.h"
#include "platform/sound_preload.h"
#include "platform/system.h"
#include "platform/test_mode.h"
#include "tests/support/fixture_media.h"
#include "tests/support/test_platform.h"

namespace {

// Stereo 16-bit sine, the same on both sides.
std::vector<int16_t> Sine(int rate, double hertz, double seconds, double amplitude) {
  std::vector<int16_t> samples;
  // The frame count truncates: 0.4 s at 22050 Hz gives 8820 frames, each written twice for left
  // and right.
  int frames = static_cast<int>(rate * seconds);
  for (int i = 0; i < frames; ++i) {
    auto v = static_cast<int16_t>(amplitude * std::sin(2 * std::numbers::pi * hertz * i / rate));
    samples.insert(samples.end(), {v, v});
  }
  return samples;
}

// Waits (up to a few seconds) until the device has mixed this many seconds of output.
std::vector<int16_t> CaptureFor(double seconds) {
  // Counts samples over all channels: 0.7 s of stereo at 44100 Hz is 30870 frames, or 61740
  // samples.
  size_t wanted = static_cast<size_t>(seconds * testmode::AudioRate()) * testmode::AudioChannels();
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  std::vector<int16_t> captured;
  // Stops at the deadline even when short, so a stalled device makes the checks fail instead of
  // hanging.
  while ((captured = testmode::CapturedAudio()).size() < wanted &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return captured;
}

std::vector<int16_t> LeftChannel(const std::vector<int16_t>& stereo) {
  std::vector<int16_t> left;
  for (size_t i = 0; i < stereo.size(); i += 2) left.push_back(stereo[i]);
  return left;
}

// The sine's frequency from its sign changes over the part that carries sound.
double MeasuredHertz(const std::vector<int16_t>& left, int rate) {
  // Leading and trailing silence is trimmed so it does not stretch the measured time.
  size_t first = 0;
  while (first < left.size() && left[first] == 0) ++first;
  size_t last = left.size();
  while (last > first && left[last - 1] == 0) --last;
  int crossings = 0;
  int sign = 0;
  for (size_t i = first; i < last; ++i) {
    int now = left[i] > 0 ? 1 : left[i] < 0 ? -1 : 0;
    // Zero samples neither count nor reset the sign, so a wave passing through 0 counts as one
    // crossing.
    if (now != 0 && sign != 0 && now != sign) ++crossings;
    if (now != 0) sign = now;
  }
  // There are two crossings per cycle: 441 Hz over 0.4 s is 176.4 cycles, about 352 crossings, and
  // 352 / 2 / 0.4 = 440.
  return crossings / 2.0 / (static_cast<double>(last - first) / rate);
}

// A change is heard up to one device buffer (23 ms) plus the limiter's look-ahead (2 ms)
// late: the buffer being mixed when it is made still reaches the capture as it was.
constexpr double kMixLagSeconds = 0.04;

// The peak after the first kMixLagSeconds of the capture.
int PeakAfterLag(const std::vector<int16_t>& samples) {
  // The lag is converted to samples over all channels so it indexes the interleaved capture.
  const size_t lag =
      static_cast<size_t>(kMixLagSeconds * testmode::AudioRate()) * testmode::AudioChannels();
  int peak = 0;
  for (size_t i = lag; i < samples.size(); ++i) {
    peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
  }
  return peak;
}

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartTestPlatform();
    ASSERT_GT(testmode::AudioRate(), 0) << "the dummy device opens in test mode";
    channel = AllocateChannel();
  }
  TChannel* channel = nullptr;
};

TEST_F(AudioTest, SoundsPlayAtTheirOwnPitchWhateverTheirRate) {
  struct Case {
    const char* name;
    std::vector<uint8_t> file;
  } cases[] = {
      {"22050.wav", EncodeWav(22050, 2, Sine(22050, 441, 0.4, 12000))},
      {"44100.ogg", EncodeOgg(44100, 2,
                              [] {
                                std::vector<float> samples;
                                // Ogg takes floats, so the 16-bit samples are scaled into the
                                // range -1 to 1.
                                for (int16_t s : Sine(44100, 441, 0.4, 12000))
                                  samples.push_back(s / 32768.0f);
                                return samples;
                              }())},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    TSound* sound = LoadSound(RegisterFixture(c.name, std::move(c.file)), 0);
    ASSERT_NE(sound, nullptr);
    testmode::ClearCapturedAudio();
    PlaySound(sound, channel);
    std::vector<int16_t> captured = CaptureFor(0.7);
    EXPECT_NEAR(MeasuredHertz(LeftChannel(captured), testmode::AudioRate()), 441, 441 * 0.03);
    // Loaded with loop flag 0, the 0.4 s sound is over within the 0.7 s capture.
    EXPECT_EQ(ChannelPlaying(channel), 0) << "a sound without the loop flag ends";
  }
}

TEST_F(AudioTest, ChannelVolumeScalesTheMixAndIsClamped) {
  TSound* tone =
      LoadSound(RegisterFixture("tone.wav", EncodeWav(44100, 2, Sine(44100, 300, 0.2, 20000))), 1);
  ASSERT_NE(tone, nullptr);
  auto peakAt = [&](float volume) {
    SetChannelVolume(channel, volume);
    // The capture is cleared after play starts, and PeakAfterLag skips the early samples still
    // mixed at the old volume.
    PlaySound(tone, channel);
    testmode::ClearCapturedAudio();
    return PeakAfterLag(CaptureFor(0.25));
  };
  int full = peakAt(1);
  EXPECT_NEAR(full, 20000, 200);
  EXPECT_NEAR(peakAt(0.5f), full / 2.0, full * 0.02);
  // Volumes above 1 clamp to 1 and those below 0 clamp to 0.
  EXPECT_EQ(peakAt(7), full);
  EXPECT_EQ(peakAt(-1), 0);
  EXPECT_EQ(ChannelPlaying(channel), 1) << "the loop flag keeps it playing";
}

TEST_F(AudioTest, PausingAndResumingKeepsThePosition) {
  // A rising ramp whose every sample differs from its neighbour by one.
  constexpr int kFrames = 30000;
  std::vector<int16_t> ramp;
  for (int i = 0; i < kFrames; ++i) {
    // Starting at 1000 keeps every sample nonzero, so any zero in the capture is silence rather
    // than sound.
    auto v = static_cast<int16_t>(1000 + i);
    ramp.insert(ramp.end(), {v, v});
  }
  TSound* sound = LoadSound(RegisterFixture("ramp.wav", EncodeWav(44100, 2, ramp)), 0);
  ASSERT_NE(sound, nullptr);
  testmode::ClearCapturedAudio();
  PlaySound(sound, channel);
  CaptureFor(0.2);
  PauseChannel(channel);
  // The capture size at the pause, in samples; it is halved below to index the left channel.
  size_t pausedAt = testmode::CapturedAudio().size();
  // CaptureFor counts from the last clear, so this waits until 0.4 s in all, 0.2 s of it after the
  // pause.
  CaptureFor(0.2 + 0.2);
  EXPECT_EQ(ChannelPlaying(channel), 0);
  ResumeChannel(channel);
  std::vector<int16_t> left = LeftChannel(CaptureFor(0.4 + 1.0));

  std::vector<int16_t> heard;
  for (int16_t s : left) {
    if (s != 0) heard.push_back(s);
  }
  // All 30000 frames must be heard once each, in order.
  ASSERT_EQ(heard.size(), static_cast<size_t>(kFrames)) << "no sample lost or repeated";
  for (size_t i = 1; i < heard.size(); ++i) ASSERT_EQ(heard[i], heard[i - 1] + 1) << i;
  size_t silent = 0;
  const auto lag = static_cast<size_t>(kMixLagSeconds * testmode::AudioRate());
  // Counts the zero frames from one mix lag after the pause; more than 4410, a tenth of a second
  // at 44100 Hz, shows the pause held.
  for (size_t i = pausedAt / 2 + lag; i < left.size() && left[i] == 0; ++i) ++silent;
  EXPECT_GT(silent, 4410u) << "the pause held the sound back for a while";
}

TEST(AudioWithoutDevice, EverythingPlaysSilently) {
  testmode::Enable();
  // Naming a driver that does not exist leaves the audio device closed.
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "no-such-device");
  InitPlatformModules();
  EXPECT_EQ(testmode::AudioRate(), 0);
  TSound* sound =
      LoadSound(RegisterFixture("quiet.wav", EncodeWav(44100, 2, Sine(44100, 440, 0.1, 100))), 0);
  EXPECT_NE(sound, nullptr);
  // A truncated RIFF header is still rejected, so files are parsed even with no device.
  EXPECT_EQ(LoadSound(RegisterFixture("junk.wav", {'R', 'I', 'F', 'F', 0, 0}), 0), nullptr);
  // Music is only checked, never decoded, as nothing would play it; so on the workers.
  const std::string music =
      RegisterFixture("quiet.ogg", EncodeOgg(44100, 2, std::vector<float>(8820, 0.1f)));
  const std::string junk = RegisterFixture("junk.ogg", {'O', 'g', 'g', 'S', 0, 2, 0, 0});
  EXPECT_NE(LoadSound(music, 0), nullptr);
  EXPECT_EQ(LoadSound(junk, 0), nullptr);
  TSound* preloaded = nullptr;
  TSound* preloadedJunk = nullptr;
  // FinishSoundLoads waits for both background loads and fills each pointer, leaving null for the
  // junk file.
  BeginLoadSound(&preloaded, music, 1);
  BeginLoadSound(&preloadedJunk, junk, 0);
  FinishSoundLoads();
  EXPECT_NE(preloaded, nullptr);
  EXPECT_EQ(preloadedJunk, nullptr);
  // No decoded samples are kept when nothing can play them.
  EXPECT_EQ(MeasureMemory().soundSamples, 0u);
  TChannel* channel = AllocateChannel();
  ASSERT_NE(channel, nullptr);
  SetChannelVolume(channel, 0.5f);
  PlaySound(sound, channel);
  PauseChannel(channel);
  ResumeChannel(channel);
  // The channel calls are accepted, but nothing plays.
  EXPECT_EQ(ChannelPlaying(channel), 0);
}

}  // namespace
