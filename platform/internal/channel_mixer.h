// The game's own mix of its channels: every playing channel summed at its volume without
// clipping, then kept under full scale by the peak limiter. It fills the device's stream
// (signed 16-bit, the device's channels) and, in test mode, frame-stepped captures.
#pragma once

#include <cstddef>
#include <cstdint>

// Prepares the mix for the device's format; called when the device opens.
void StartChannelMix(int channels, int rate);
// Channels are numbered from 0; new ones start idle at volume 1. Never shrinks.
void MakeMixChannels(int count);
// Restarts the channel with the samples (interleaved, the device's format) from the start.
void StartMixChannel(int channel, const int16_t* samples, size_t count, bool loops);
void SetMixChannelVolume(int channel, float volume);
void PauseMixChannel(int channel);
void ResumeMixChannel(int channel);
// True while a sound plays on the channel and the channel is not paused.
bool MixChannelPlaying(int channel);
void HaltMixChannels();
// Mixes the next `frames` frames of every channel into `out`.
void MixChannels(int16_t* out, int frames);
