// libFuzzer target for the PNG reader. Build and run from the repository root:
//   clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -I. tests/fuzz/png_fuzz.cpp \
//     platform/png_decode.cpp $(pkg-config --cflags --libs libpng) -o /tmp/png_fuzz
//   /tmp/png_fuzz -max_total_time=60
#include <cstddef>
#include <cstdint>

#include "platform/internal/png_decode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  DecodedPicture picture;
  if (DecodePng(data, size, &picture)) {
    // A decoded picture always holds exactly its pixels.
    if (picture.rgba.size() != static_cast<size_t>(picture.width) * picture.height * 4) {
      __builtin_trap();
    }
  }
  return 0;
}
