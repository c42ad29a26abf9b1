// libFuzzer target for the PNG reader.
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
