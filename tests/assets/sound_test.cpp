// The sound effects and music embedded in the game: their formats, lengths and loops, and
// the shape of the sounds that must say what happened.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "embedded_lookup.h"
#include "platform/audio.h"
#include "platform/embedded_files.h"
#include "tests/support/test_platform.h"

namespace {

// Decodes `size` little-endian bytes, starting from the last and shifting each earlier byte in
// below it: {0x10, 0x27} gives 0x2710, or 10000.
uint32_t Little(const unsigned char* bytes, int size) {
  uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | bytes[i];
  return value;
}

// Audio as the tests see it; a file that fails to parse leaves every field zero and the samples
// empty.
struct Pcm {
  int format = 0;
  int channels = 0;
  int rate = 0;
  int bits = 0;
  std::vector<int16_t> samples;  // interleaved
  long stated_frames = 0;        // the length the file gives for itself

  // Zero channels give zero frames instead of dividing by zero; a trailing partial frame is not
  // counted.
  size_t Frames() const { return channels ? samples.size() / static_cast<size_t>(channels) : 0; }
  // Samples are interleaved, so frame 3, channel 1 of a stereo sound is sample 3 * 2 + 1 = 7.
  int16_t At(size_t frame, int channel) const {
    return samples[frame * static_cast<size_t>(channels) + static_cast<size_t>(channel)];
  }
};

// Reads the fmt and data chunks of a RIFF WAVE file.
Pcm ReadWav(const std::vector<uint8_t>& file) {
  Pcm pcm;
  const unsigned char* bytes = file.data();
  if (file.size() < 12 || std::memcmp(bytes, "RIFF", 4) != 0 ||
      std::memcmp(bytes + 8, "WAVE", 4) != 0) {
    return pcm;
  }
  // Chunks start after the 12-byte header, each with a 4-byte tag and 4-byte size before its body.
  size_t at = 12;
  while (at + 8 <= file.size()) {
    const uint32_t size = Little(bytes + at + 4, 4);
    const unsigned char* body = bytes + at + 8;
    // A chunk claiming more bytes than remain ends the walk, keeping whatever was read before it.
    if (at + 8 + size > file.size()) break;
    // In the fmt body the format code sits at offset 0, channels at 2, sample rate at 4 and bits
    // per sample at 14.
    if (std::memcmp(bytes + at, "fmt ", 4) == 0 && size >= 16) {
      pcm.format = static_cast<int>(Little(body, 2));
      pcm.channels = static_cast<int>(Little(body + 2, 2));
      pcm.rate = static_cast<int>(Little(body + 4, 4));
      pcm.bits = static_cast<int>(Little(body + 14, 2));
    } else if (std::memcmp(bytes + at, "data", 4) == 0 && pcm.bits == 16) {
      for (uint32_t i = 0; i + 1 < size; i += 2) {
        pcm.samples.push_back(static_cast<int16_t>(Little(body + i, 2)));
      }
    }
    // Chunk bodies are padded to even length, so a 5-byte chunk advances 8 + 5 + 1 = 14 bytes.
    at += 8 + size + (size & 1);
  }
  return pcm;
}

// vorbisfile reading straight from the embedded bytes.
struct MemoryFile {
  const unsigned char* data;
  size_t size;
  size_t position;
};

// Works like fread: copies at most what is left after the cursor and returns whole items copied,
// so 0 at the end of the buffer.
size_t ReadMemory(void* to, size_t size, size_t count, void* source) {
  MemoryFile& file = *static_cast<MemoryFile*>(source);
  const size_t bytes = std::min(size * count, file.size - file.position);
  std::memcpy(to, file.data + file.position, bytes);
  file.position += bytes;
  return size ? bytes / size : 0;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence) {
  MemoryFile& file = *static_cast<MemoryFile*>(source);
  // Any whence other than SEEK_SET or SEEK_CUR counts from the end: with 100 bytes, SEEK_END and
  // offset -10 moves the cursor to 90.
  const ogg_int64_t base = whence == SEEK_SET   ? 0
                           : whence == SEEK_CUR ? static_cast<ogg_int64_t>(file.position)
                                                : static_cast<ogg_int64_t>(file.size);
  const ogg_int64_t target = base + offset;
  // A target before the start or past the end fails with -1 and leaves the cursor where it was.
  if (target < 0 || target > static_cast<ogg_int64_t>(file.size)) return -1;
  file.position = static_cast<size_t>(target);
  return 0;
}

long TellMemory(void* source) {
  return static_cast<long>(static_cast<MemoryFile*>(source)->position);
}

// Reads the track's facts, and decodes it whole when `decode` is true.
Pcm ReadOgg(const std::vector<uint8_t>& bytes, bool decode) {
  Pcm pcm;
  MemoryFile file{bytes.data(), bytes.size(), 0};
  // No close callback, so ov_clear leaves the caller's vector alone.
  const ov_callbacks callbacks{ReadMemory, SeekMemory, nullptr, TellMemory};
  OggVorbis_File vorbis;
  // On failure channels and rate stay zero, so the music checks on them fail.
  if (ov_open_callbacks(&file, &vorbis, nullptr, 0, callbacks) != 0) return pcm;
  const vorbis_info* info = ov_info(&vorbis, -1);
  pcm.channels = info->channels;
  pcm.rate = static_cast<int>(info->rate);
  pcm.bits = 16;
  // Length in sample frames per channel, for the whole stream (-1).
  pcm.stated_frames = static_cast<long>(ov_pcm_total(&vorbis, -1));
  if (decode) {
    pcm.samples.reserve(static_cast<size_t>(pcm.stated_frames) * 2);
    char buffer[16384];
    int section = 0;
    for (;;) {
      // Asks for little-endian (0), 16-bit (2), signed (1) samples; a return of 0 at the end or
      // negative on error stops the loop.
      const long bytes = ov_read(&vorbis, buffer, sizeof buffer, 0, 2, 1, &section);
      if (bytes <= 0) break;
      const int16_t* decoded = reinterpret_cast<const int16_t*>(buffer);
      pcm.samples.insert(pcm.samples.end(), decoded, decoded + bytes / 2);
    }
  }
  ov_clear(&vorbis);
  return pcm;
}

// Largest magnitude as a fraction of full scale: -32768 gives 1.0 and an empty sound gives 0.
double PeakOf(const Pcm& pcm) {
  int peak = 0;
  for (int16_t sample : pcm.samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
  return peak / 32768.0;
}

// The longest run of consecutive samples of one channel at full scale.
int LongestFullScaleRun(const Pcm& pcm) {
  int longest = 0;
  for (int channel = 0; channel < pcm.channels; ++channel) {
    int run = 0;
    for (size_t i = 0; i < pcm.Frames(); ++i) {
      const int16_t sample = pcm.At(i, channel);
      // Any other sample resets the run, so a result of 1 means no two full-scale samples in a row
      // in any channel.
      run = (sample >= 32767 || sample <= -32767) ? run + 1 : 0;
      longest = std::max(longest, run);
    }
  }
  return longest;
}

struct EffectFile {
  const char* name;
  int rate;
};

constexpr EffectFile kEffects[] = {
    {"sfx/area1.wav", 44100},
    {"sfx/area2.wav", 44100},
    {"sfx/AreaPaintedFull01.wav", 44100},
    {"sfx/specialblock.wav", 22050},
    {"sfx/Cleared.wav", 44100},
    {"sfx/Dimension1.wav", 44100},
    {"sfx/Verygood.wav", 44100},
    {"sfx/failedarea.wav", 44100},
    {"sfx/Game_Meter_Full.wav", 44100},
    {"sfx/cursor1.wav", 44100},
    {"sfx/cursor2.wav", 44100},
    {"sfx/cursor3.wav", 44100},
    {"sfx/cursor4.wav", 44100},
    {"sfx/cursor5.wav", 44100},
    {"sfx/cursor6.wav", 44100},
    {"sfx/cursor7.wav", 44100},
    {"sfx/block01.wav", 22050},
    {"sfx/block02.wav", 22050},
    {"sfx/block03.wav", 22050},
    {"sfx/block04.wav", 22050},
    {"sfx/block05.wav", 22050},
    {"sfx/block06.wav", 22050},
    {"sfx/block07.wav", 22050},
    {"sfx/area_painted.wav", 44100},
};

struct MusicFile {
  const char* name;
  // Expected length in seconds, compared within 0.1 s with the stated frame count.
  double seconds;
  // Whether the end must join the start without a jump larger than the track's average step.
  bool loops;
};

constexpr MusicFile kMusic[] = {
    {"Music/Virel_InGame_01.ogg", 579.0, true},
    {"Music/vireltitle.ogg", 192.0, true},
    {"Music/LevelClear.ogg", 48.0, true},
    {"Music/Virel_Teaser.ogg", 50.5, false},
};

TEST(SoundEffects, EveryEffectIsAudible16BitStereoPcmAtItsRateWithoutClipping) {
  for (const EffectFile& effect : kEffects) {
    SCOPED_TRACE(effect.name);
    const std::vector<uint8_t> file = EmbeddedBytes(effect.name);
    ASSERT_FALSE(file.empty());
    const Pcm pcm = ReadWav(file);
    // Format code 1 is uncompressed integer PCM; audible means a peak above 0.2 of full scale.
    EXPECT_EQ(pcm.format, 1);
    EXPECT_EQ(pcm.channels, 2);
    EXPECT_EQ(pcm.bits, 16);
    EXPECT_EQ(pcm.rate, effect.rate);
    ASSERT_GT(pcm.Frames(), 0u);
    EXPECT_GT(PeakOf(pcm), 0.2);
    EXPECT_LE(LongestFullScaleRun(pcm), 1);
  }
}

// The period of the strongest repeating pattern in the first 60 ms, by autocorrelation.
double PitchOf(const Pcm& pcm) {
  // At 44100 Hz the window is 2646 frames and lags run from 14 (3150 Hz) to 294 (150 Hz), reading
  // up to window + longest frames.
  const size_t window = static_cast<size_t>(pcm.rate) * 60 / 1000;
  const int shortest = pcm.rate / 3000;
  const int longest = pcm.rate / 150;
  // Lags below the shortest stay zero, so the neighbour check at the shortest lag compares against
  // 0.
  std::vector<double> correlation(static_cast<size_t>(longest) + 1, 0.0);
  for (int lag = shortest; lag <= longest; ++lag) {
    for (size_t i = 0; i < window; ++i) {
      correlation[static_cast<size_t>(lag)] +=
          static_cast<double>(pcm.At(i, 0)) * pcm.At(i + static_cast<size_t>(lag), 0);
    }
  }
  const double best = *std::max_element(correlation.begin(), correlation.end());
  // The first lag near the best is the fundamental (its multiples score as high).
  for (int lag = shortest; lag <= longest; ++lag) {
    const double here = correlation[static_cast<size_t>(lag)];
    if (here >= 0.9 * best && here >= correlation[static_cast<size_t>(lag) - 1] &&
        here >= correlation[static_cast<size_t>(lag) + 1]) {
      // A lag of 100 at 44100 Hz gives 441 Hz.
      return static_cast<double>(pcm.rate) / lag;
    }
  }
  return 0;
}

TEST(SoundEffects, CursorNotesRiseFromOneToSevenAndStartAtOnce) {
  double previous = 0;
  for (int n = 1; n <= 7; ++n) {
    SCOPED_TRACE(n);
    const Pcm pcm = ReadWav(EmbeddedBytes("sfx/cursor" + std::to_string(n) + ".wav"));
    const double pitch = PitchOf(pcm);
    // Each note must be at least 5% higher than the one before; the first is only compared with 0.
    EXPECT_GT(pitch, previous * 1.05);
    previous = pitch;
    // Loud within 10 ms: a stroke step is heard the frame it happens.
    int early = 0;
    // rate / 100 frames is the first 10 ms: 441 frames at 44100 Hz.
    for (size_t i = 0; i < static_cast<size_t>(pcm.rate / 100); ++i) {
      early = std::max(early, std::abs(static_cast<int>(pcm.At(i, 0))));
    }
    EXPECT_GT(early / 32768.0, 0.5 * PeakOf(pcm));
  }
}

TEST(SoundEffects, BlockPopsSpendTheirEnergyInTheFirstTenthOfASecond) {
  for (int n = 1; n <= 7; ++n) {
    SCOPED_TRACE(n);
    const Pcm pcm = ReadWav(EmbeddedBytes("sfx/block0" + std::to_string(n) + ".wav"));
    // Samples are interleaved stereo, so the first tenth second is tenth * 2 samples: 4410 at
    // 22050 Hz.
    const size_t tenth = static_cast<size_t>(pcm.rate / 10);
    double early = 0;
    double total = 0;
    for (size_t i = 0; i < pcm.samples.size(); ++i) {
      const double energy = static_cast<double>(pcm.samples[i]) * pcm.samples[i];
      total += energy;
      if (i < tenth * 2) early += energy;
    }
    EXPECT_GT(early, 0.9 * total);
  }
}

TEST(Music, EveryTrackIsStereo44100OfItsLength) {
  for (const MusicFile& track : kMusic) {
    SCOPED_TRACE(track.name);
    const std::vector<uint8_t> file = EmbeddedBytes(track.name);
    ASSERT_FALSE(file.empty());
    const Pcm pcm = ReadOgg(file, false);
    EXPECT_EQ(pcm.channels, 2);
    EXPECT_EQ(pcm.rate, 44100);
    // stated_frames comes from the Ogg header, so this checks the length without decoding.
    EXPECT_NEAR(pcm.stated_frames / 44100.0, track.seconds, 0.1);
  }
}

// Decoded whole: no clipping, the decoded length is the stated one, and a looping track
// joins end to start with no larger jump than its average step from one sample to the next.
TEST(Music, TracksDecodeWithoutClippingAndLoopWithoutAClick) {
  for (const MusicFile& track : kMusic) {
    SCOPED_TRACE(track.name);
    const Pcm pcm = ReadOgg(EmbeddedBytes(track.name), true);
    ASSERT_EQ(static_cast<long>(pcm.Frames()), pcm.stated_frames);
    EXPECT_GT(PeakOf(pcm), 0.2);
    EXPECT_LE(LongestFullScaleRun(pcm), 1);
    if (!track.loops) continue;
    for (int channel = 0; channel < 2; ++channel) {
      SCOPED_TRACE(channel);
      double steps = 0;
      for (size_t i = 1; i < pcm.Frames(); ++i) {
        steps += std::abs(pcm.At(i, channel) - pcm.At(i - 1, channel));
      }
      const double typical = steps / static_cast<double>(pcm.Frames() - 1);
      // The loop seam: the jump from the last frame back to the first.
      const int jump = std::abs(pcm.At(0, channel) - pcm.At(pcm.Frames() - 1, channel));
      EXPECT_LE(jump, typical);
    }
  }
}

// What the game does at start-up: the table is registered and every sound opens through
// the platform's loader.
TEST(Sounds, EveryEffectAndTrackLoadsThroughThePlatform) {
  StartTestPlatform();
  for (size_t i = 0; i < virel_embedded_count; ++i) {
    const EmbeddedMediaEntry& entry = virel_embedded_files[i];
    AddEmbeddedFile(entry.name, entry.data, entry.size);
  }
  std::vector<std::string> names;
  for (const EffectFile& effect : kEffects) names.push_back(effect.name);
  for (const MusicFile& track : kMusic) names.push_back(track.name);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    // Each name is asked for with the incbin:: prefix, after the platform has started and every
    // embedded entry was added.
    EXPECT_NE(LoadSound("incbin::" + name, 0), nullptr);
  }
}

}  // namespace
