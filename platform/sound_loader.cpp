/*
 * Turns WAV or Ogg Vorbis bytes into TSound objects whose mixer chunks point at samples the TSound
 * keeps. Ogg is decoded to 16-bit PCM, then converted with SDL_AudioCVT to the open device's
 * format, channels and rate; WAV goes through ConvertWav. Without an open device the bytes are
 * only checked, and the TSound is returned without a chunk.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>
#include <utility>

#include "platform/audio.h"
#include "platform/internal/audio_device.h"
#include "platform/internal/file_bytes.h"
#include "platform/internal/memory_counts.h"
#include "platform/internal/ogg_decode.h"
#include "platform/internal/wav_convert.h"

bool QueueConverted(std::vector<uint8_t> samples, TSound* sound) {
  sound->samples = std::move(samples);
  // Mix_QuickLoad_RAW does not copy: the chunk points into sound->samples, which must not be
  // resized or freed while the chunk is used.
  sound->chunk =
      Mix_QuickLoad_RAW(sound->samples.data(), static_cast<Uint32>(sound->samples.size()));
  if (sound->chunk) CountSoundBytes(sound->samples.size());
  return sound->chunk != nullptr;
}

bool QueueDecoded(const int16_t* samples, size_t count, int rate, int channels, TSound* sound) {
  SDL_AudioCVT convert;
  if (SDL_BuildAudioCVT(&convert, AUDIO_S16LSB, static_cast<Uint8>(channels), rate, DeviceFormat(),
                        static_cast<Uint8>(DeviceChannels()), DeviceRate()) < 0) {
    return false;
  }
  size_t bytes = count * sizeof(int16_t);
  // The buffer is sized for the conversion's growth before converting in place: 1000 samples are
  // 2000 bytes, so with len_mult 4, 8000 bytes are made.
  sound->samples.resize(bytes * static_cast<size_t>(convert.len_mult));
  std::memcpy(sound->samples.data(), samples, bytes);
  if (convert.needed) {
    convert.buf = sound->samples.data();
    convert.len = static_cast<int>(bytes);
    if (SDL_ConvertAudio(&convert) != 0) return false;
    // The buffer shrinks to len_cvt, the length the conversion produced.
    sound->samples.resize(static_cast<size_t>(convert.len_cvt));
  } else {
    // The room kept for conversion is dropped.
    sound->samples.resize(bytes);
  }
  sound->chunk =
      Mix_QuickLoad_RAW(sound->samples.data(), static_cast<Uint32>(sound->samples.size()));
  if (sound->chunk) CountSoundBytes(sound->samples.size());
  return sound->chunk != nullptr;
}

TSound* DecodeSound(const std::vector<uint8_t>& bytes, int flags) {
  auto* sound = new TSound();
  // Bit 0 of flags sets looping; other bits are not read here.
  sound->loops = (flags & 1) != 0;
  bool ok;
  const bool ogg = IsOgg(bytes.data(), bytes.size());
  if (!AudioDeviceOpen()) {
    ok = ogg ? CheckOgg(bytes.data(), bytes.size()) : CheckWav(bytes.data(), bytes.size());
  } else if (ogg) {
    DecodedSound decoded;
    ok = DecodeOgg(bytes.data(), bytes.size(), &decoded) &&
         QueueDecoded(decoded.samples.data(), decoded.samples.size(), decoded.rate,
                      decoded.channels, sound);
  } else {
    std::vector<uint8_t> samples;
    ok = ConvertWav(bytes.data(), bytes.size(), &samples) &&
         QueueConverted(std::move(samples), sound);
  }
  // On failure the TSound is freed and null is returned.
  if (!ok) {
    delete sound;
    return nullptr;
  }
  return sound;
}

TSound* LoadSound(const std::string& url, int flags) {
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(url, &bytes)) return nullptr;
  return DecodeSound(bytes, flags);
}
