// Sounds decoded whole at load time and the channels they play on.
// Without an audio device every call still works and everything plays silently.
#pragma once

#include <string>

struct TSound;
struct TChannel;

// WAV or Ogg Vorbis, decoded whole. flags 1: the sound loops when played. Null on failure.
TSound* LoadSound(const std::string& url, int flags);
// A new idle channel at volume 1. Channels are never freed.
TChannel* AllocateChannel();
// Restarts the channel with the sound from its beginning, at the channel's volume.
void PlaySound(TSound* sound, TChannel* channel);
// Volume clamped to 0..1.
void SetChannelVolume(TChannel* channel, float volume);
void PauseChannel(TChannel* channel);
void ResumeChannel(TChannel* channel);
// 1 while a sound plays on the channel (not while it is paused), else 0.
int ChannelPlaying(const TChannel* channel);
