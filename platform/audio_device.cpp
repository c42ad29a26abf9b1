#include "platform/internal/audio_device.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

#include "platform/internal/channel_mixer.h"
#include "platform/internal/test_hooks.h"

namespace {

bool deviceOpen = false;
int rate = 0;
Uint16 format = 0;
int channels = 0;

// SDL_mixer's own channels stay idle: the game's channels are summed here in floating point,
// where nothing clips, and the limiter keeps the sum under full scale.
void MixIntoStream(void*, Uint8* stream, int length) {
  if (DeviceMixStepsWithFrames()) return;
  MixChannels(reinterpret_cast<int16_t*>(stream), length / (2 * channels));
}

void CaptureMix(void*, Uint8* stream, int length) {
  if (!DeviceMixStepsWithFrames()) CaptureAudio(stream, length);
}

// A machine without a sound card makes ALSA complain on standard error while SDL looks for a
// device; the game then plays silently, so those complaints are not worth showing.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

bool OpenAudioDevice() {
  if (deviceOpen) return true;
  if (AudioLeftClosed()) return false;
  snd_lib_error_set_handler(IgnoreAlsaError);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // Without a device SDL's audio stays initialised until the program ends: closing it here
  // would wait up to an eighth of a second for its device-watching thread.
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) return false;
  Mix_QuerySpec(&rate, &format, &channels);
  // Opened without leave to change the format, so the stream holds signed 16-bit samples.
  if (format != AUDIO_S16SYS) {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // SDL picks its sample converters when the first conversion is built, and the decoding
  // workers build theirs for the sound effects: pick them here, on the program thread.
  SDL_AudioCVT unused;
  SDL_BuildAudioCVT(&unused, AUDIO_S16SYS, 1, rate / 2, format, static_cast<Uint8>(channels), rate);
  StartChannelMix(channels, rate);
  Mix_HookMusic(MixIntoStream, nullptr);
  deviceOpen = true;
  if (TestModeOn()) Mix_SetPostMix(CaptureMix, nullptr);
  return true;
}

void CloseAudioDevice() {
  if (!deviceOpen) return;
  Mix_HookMusic(nullptr, nullptr);
  HaltMixChannels();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  deviceOpen = false;
}

bool AudioDeviceOpen() {
  return deviceOpen;
}
int DeviceRate() {
  return rate;
}
Uint16 DeviceFormat() {
  return format;
}
int DeviceChannels() {
  return channels;
}
