// libFuzzer target for the Ogg Vorbis reader.
#include <cstddef>
#include <cstdint>

#include "platform/internal/ogg_decode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  DecodedSound sound;
  if (DecodeOgg(data, size, &sound)) {
    // A successful decode must report a positive channel count and rate, and a sample count
    // divisible by the channel count.
    if (sound.channels <= 0 || sound.rate <= 0 || sound.samples.size() % sound.channels != 0) {
      __builtin_trap();
    }
  }
  return 0;
}
