#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <deque>

#include "platform/audio.h"
#include "platform/internal/audio_device.h"
#include "platform/test_mode.h"

struct TChannel {
  int index = 0;
  float volume = 1;
  const TSound* sound = nullptr;
};

namespace {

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
  channels.push_back(TChannel{static_cast<int>(channels.size()), 1, nullptr});
  if (AudioDeviceOpen()) {
    Mix_AllocateChannels(static_cast<int>(channels.size()));
    Mix_Volume(channels.back().index, MIX_MAX_VOLUME);
  }
  return &channels.back();
}

void PlaySound(TSound* sound, TChannel* channel) {
  if (!Playable(channel) || !sound || !sound->chunk) return;
  Mix_HaltChannel(channel->index);
  Mix_PlayChannel(channel->index, sound->chunk, sound->loops ? -1 : 0);
  channel->sound = sound;
  // Restarting a paused channel plays the new sound at once.
  Mix_Resume(channel->index);
}

void SetChannelVolume(TChannel* channel, float volume) {
  if (!channel) return;
  channel->volume = std::clamp(volume, 0.0f, 1.0f);
  if (Playable(channel)) {
    Mix_Volume(channel->index, static_cast<int>(std::lround(channel->volume * MIX_MAX_VOLUME)));
  }
}

void PauseChannel(TChannel* channel) {
  if (Playable(channel)) Mix_Pause(channel->index);
}

void ResumeChannel(TChannel* channel) {
  if (Playable(channel)) Mix_Resume(channel->index);
}

int ChannelPlaying(const TChannel* channel) {
  return Playable(channel) && Mix_Playing(channel->index) && !Mix_Paused(channel->index) ? 1 : 0;
}

float testmode::ChannelVolume(const TChannel* channel) {
  return channel->volume;
}

const TSound* testmode::ChannelSound(const TChannel* channel) {
  return channel->sound;
}
