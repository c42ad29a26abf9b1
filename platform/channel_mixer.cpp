/*
 * Mixes 16-bit sample buffers held by numbered channels into the device's interleaved 16-bit
 * output. Program-thread calls start, stop and adjust channels, and the audio thread calls
 * MixChannels; every access takes the one mutex in the shared ChannelMix. MixChannels sums each
 * playing, unpaused channel as floats, runs the sum through the peak limiter once StartChannelMix
 * has made one, then converts back. Channels exist only after MakeMixChannels, and any index
 * outside them is ignored.
 */
#include "platform/internal/channel_mixer.h"

#include <cmath>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/internal/peak_limiter.h"

namespace {

constexpr float kFullScale = 32768.0f;
// Scaled back by kFullScale this gives exactly 32767; the clamp is symmetric, so the lowest output
// is -32767.
constexpr float kLargest = 32767.0f / kFullScale;

struct MixChannel {
  const int16_t* samples = nullptr;
  size_t count = 0;
  size_t position = 0;
  bool loops = false;
  bool playing = false;
  bool paused = false;
  float volume = 1;
};

// Shared by the program thread and the audio thread; never destroyed, as the audio thread
// may still mix while the process exits.
struct ChannelMix {
  std::mutex mutex;
  std::vector<MixChannel> channels;
  std::unique_ptr<PeakLimiter> limiter;
  int deviceChannels = 2;
  std::vector<float> sum;
};
ChannelMix& Mix() {
  static auto* mix = new ChannelMix();
  return *mix;
}

MixChannel* Find(int channel) {
  std::vector<MixChannel>& channels = Mix().channels;
  return channel >= 0 && static_cast<size_t>(channel) < channels.size() ? &channels[channel]
                                                                        : nullptr;
}

// Takes one sample per output value, so a buffer must already be interleaved for the device's
// channel count. With count 3 and four values to fill, a one-shot channel adds samples 0, 1 and 2,
// then stops with position back at 0 and leaves the fourth value alone; a looping one adds sample
// 0 there.
void AddChannelTo(std::vector<float>& sum, MixChannel& channel) {
  if (!channel.playing || channel.paused || channel.count == 0) return;
  // A sample of 16384 at volume 0.5 adds 0.25.
  const float scale = channel.volume / kFullScale;
  for (float& value : sum) {
    value += channel.samples[channel.position] * scale;
    if (++channel.position < channel.count) continue;
    channel.position = 0;
    if (!channel.loops) {
      channel.playing = false;
      return;
    }
  }
}

}  // namespace

void StartChannelMix(int channels, int rate) {
  std::lock_guard<std::mutex> lock(Mix().mutex);
  Mix().deviceChannels = channels;
  Mix().limiter = std::make_unique<PeakLimiter>(channels, rate);
}

void MakeMixChannels(int count) {
  std::lock_guard<std::mutex> lock(Mix().mutex);
  // Only grows, so existing channels keep their state.
  if (static_cast<size_t>(count) > Mix().channels.size()) Mix().channels.resize(count);
}

void StartMixChannel(int channel, const int16_t* samples, size_t count, bool loops) {
  std::lock_guard<std::mutex> lock(Mix().mutex);
  MixChannel* target = Find(channel);
  if (!target) return;
  // The volume survives a restart; position, pause and looping are reset.
  const float volume = target->volume;
  *target = MixChannel{samples, count, 0, loops, true, false, volume};
}

void SetMixChannelVolume(int channel, float volume) {
  std::lock_guard<std::mutex> lock(Mix().mutex);
  if (MixChannel* target = Find(channel)) target->volume = volume;
}

void PauseMixChannel(int channel) {
  std::lock_guard<std::mutex> lock(Mix().mutex);
  if (MixChannel* target = Find(channel)) target->paused = true;
}

void ResumeMixChannel(int channel) {
  std::lock_guard<std::mutex> lock(Mix().mutex);
  if (MixChannel* target = Find(channel)) target->paused = false;
}

bool MixChannelPlaying(int channel) {
  std::lock_guard<std::mutex> lock(Mix().mutex);
  const MixChannel* target = Find(channel);
  return target && target->playing && !target->paused;
}

void HaltMixChannels() {
  std::lock_guard<std::mutex> lock(Mix().mutex);
  for (MixChannel& channel : Mix().channels) channel.playing = false;
}

void MixChannels(int16_t* out, int frames) {
  ChannelMix& mix = Mix();
  std::lock_guard<std::mutex> lock(mix.mutex);
  // out must hold frames times deviceChannels values.
  mix.sum.assign(static_cast<size_t>(frames) * mix.deviceChannels, 0.0f);
  for (MixChannel& channel : mix.channels) AddChannelTo(mix.sum, channel);
  if (mix.limiter) mix.limiter->Process(mix.sum.data(), frames);
  for (size_t i = 0; i < mix.sum.size(); ++i) {
    // The limiter keeps every sample below full scale; the bound only guards the conversion.
    const float value = std::fmax(-kLargest, std::fmin(mix.sum[i], kLargest));
    out[i] = static_cast<int16_t>(std::lrint(value * kFullScale));
  }
}
