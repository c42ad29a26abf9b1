// The one mixer device and the sound objects played on it.
#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <vector>

// Opens the mixer at 44,100 Hz, 16-bit stereo; false leaves the game silent.
bool OpenAudioDevice();
void CloseAudioDevice();
bool AudioDeviceOpen();
// The format the device really plays (valid while it is open).
int DeviceRate();
Uint16 DeviceFormat();
int DeviceChannels();

struct TSound {
  TSound() = default;
  TSound(const TSound&) = delete;
  TSound& operator=(const TSound&) = delete;
  ~TSound() {
    if (chunk) Mix_FreeChunk(chunk);
  }

  bool loops = false;
  Mix_Chunk* chunk = nullptr;    // null when there is no device: the sound plays silently
  std::vector<uint8_t> samples;  // the chunk's data when it was decoded here
};

// Hands samples already in the device's format to the mixer as the sound's chunk, which
// plays them where they lie. Needs the open device; call it on the program thread.
bool QueueConverted(std::vector<uint8_t> samples, TSound* sound);
// A sound from the bytes of a WAV or Ogg Vorbis file; null when they do not decode.
TSound* DecodeSound(const std::vector<uint8_t>& bytes, int flags);
