#include "platform/internal/wav_convert.h"

#include <SDL.h>

#include <cstring>

#include "platform/internal/audio_device.h"

bool IsWav(const uint8_t* data, size_t size) {
  return size >= 12 && std::memcmp(data, "RIFF", 4) == 0 && std::memcmp(data + 8, "WAVE", 4) == 0;
}

namespace {

// SDL's own reading of a WAV file: its format and its samples, which SDL_FreeWAV gives back.
bool ReadWav(const uint8_t* data, size_t size, SDL_AudioSpec* spec, Uint8** samples,
             Uint32* length) {
  return IsWav(data, size) && SDL_LoadWAV_RW(SDL_RWFromConstMem(data, static_cast<int>(size)), 1,
                                             spec, samples, length) != nullptr;
}

}  // namespace

bool ConvertWav(const uint8_t* data, size_t size, std::vector<uint8_t>* out) {
  SDL_AudioSpec spec;
  Uint8* samples = nullptr;
  Uint32 length = 0;
  if (!ReadWav(data, size, &spec, &samples, &length)) return false;
  bool ok = true;
  if (spec.format == DeviceFormat() && spec.channels == DeviceChannels() &&
      spec.freq == DeviceRate()) {
    out->assign(samples, samples + length);
  } else {
    SDL_AudioCVT convert;
    ok = SDL_BuildAudioCVT(&convert, spec.format, spec.channels, spec.freq, DeviceFormat(),
                           static_cast<Uint8>(DeviceChannels()), DeviceRate()) >= 0;
    if (ok) {
      // The mixer's own loader rounds the length down this way before converting.
      const Uint32 frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
      convert.len = static_cast<int>(length & ~(frameBytes - 1));
      out->assign(static_cast<size_t>(convert.len) * static_cast<size_t>(convert.len_mult), 0);
      std::memcpy(out->data(), samples, static_cast<size_t>(convert.len));
      convert.buf = out->data();
      ok = SDL_ConvertAudio(&convert) == 0;
      // The converter needs room for its widest step; the sound keeps only what it gives.
      out->resize(ok ? static_cast<size_t>(convert.len_cvt) : 0);
      out->shrink_to_fit();
    }
  }
  SDL_FreeWAV(samples);
  return ok;
}

bool CheckWav(const uint8_t* data, size_t size) {
  SDL_AudioSpec format;
  Uint8* samples = nullptr;
  Uint32 length = 0;
  if (!ReadWav(data, size, &format, &samples, &length)) return false;
  SDL_FreeWAV(samples);
  return true;
}
