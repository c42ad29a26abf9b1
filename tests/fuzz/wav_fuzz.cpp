// libFuzzer target for the sound loader's WAV path (and, for bytes starting "OggS", its Ogg
// path), with the dummy audio device open as in test mode. SDL allocates a WAV data chunk by
// its declared length before reading it; tools/fuzz.sh makes a huge allocation fail at once
// for this target, which SDL handles.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/internal/audio_device.h"
#include "platform/system.h"
#include "platform/test_mode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool started = [] {
    testmode::Enable();
    InitPlatformModules();
    return true;
  }();
  (void)started;
  delete DecodeSound(std::vector<uint8_t>(data, data + size), 0);
  return 0;
}
