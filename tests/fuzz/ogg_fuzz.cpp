// libFuzzer target for the Ogg Vorbis reader. Build and run from the repository root:
//   clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -I. tests/fuzz/ogg_fuzz.cpp \
//     platform/ogg_decode.cpp $(pkg-config --cflags --libs vorbisfile vorbis ogg) -o /tmp/ogg_fuzz
//   /tmp/ogg_fuzz -max_total_time=60
#include <cstddef>
#include <cstdint>

#include "platform/internal/ogg_decode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  DecodedSound sound;
  if (DecodeOgg(data, size, &sound)) {
    if (sound.channels <= 0 || sound.rate <= 0 || sound.samples.size() % sound.channels != 0) {
      __builtin_trap();
    }
  }
  return 0;
}
