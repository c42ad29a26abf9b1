/*
 * Keeps the game's audio channels as records in one growing list and forwards their calls to the
 * channel mixer by list position. Each call is skipped while no audio device is open, yet every
 * channel still keeps its volume.
 */
#include <algorithm>
#include <deque>

#include "platform/audio.h"
#include "platform/internal/audio_device.h"
#include "platform/internal/channel_mixer.h"
#include "platform/test_mode.h"

struct TChannel {
  int index = 0;
  float volume = 1;
  const TSound* sound = nullptr;
};

namespace {

// A deque, so adding a channel never moves earlier records and the pointers already handed out
// stay valid.
std::deque<TChannel>& Channels() {
  static std::deque<TChannel> channels;
  return channels;
}

bool Playable(const TChannel* channel) {
  return channel && AudioDeviceOpen();
}

}  // namespace

TChannel* AllocateChannel() {
  std::deque<TChannel>& channels = Channels();
  // The new channel's index is its position, starting at 0; the mixer is then given the new count.
  channels.push_back(TChannel{static_cast<int>(channels.size()), 1, nullptr});
  if (AudioDeviceOpen()) MakeMixChannels(static_cast<int>(channels.size()));
  return &channels.back();
}

void PlaySound(TSound* sound, TChannel* channel) {
  if (!Playable(channel) || !sound || !sound->chunk) return;
  // Restarting a paused channel plays the new sound at once.
  StartMixChannel(channel->index, reinterpret_cast<const int16_t*>(sound->chunk->abuf),
                  sound->chunk->alen / sizeof(int16_t), sound->loops);
  // Recorded only after a start, so a skipped call leaves the previous sound in place.
  channel->sound = sound;
}

void SetChannelVolume(TChannel* channel, float volume) {
  if (!channel) return;
  channel->volume = std::clamp(volume, 0.0f, 1.0f);
  if (Playable(channel)) SetMixChannelVolume(channel->index, channel->volume);
}

void PauseChannel(TChannel* channel) {
  if (Playable(channel)) PauseMixChannel(channel->index);
}

void ResumeChannel(TChannel* channel) {
  if (Playable(channel)) ResumeMixChannel(channel->index);
}

int ChannelPlaying(const TChannel* channel) {
  return Playable(channel) && MixChannelPlaying(channel->index) ? 1 : 0;
}

float testmode::ChannelVolume(const TChannel* channel) {
  return channel->volume;
}

const TSound* testmode::ChannelSound(const TChannel* channel) {
  return channel->sound;
}
