// libFuzzer target for the save-file readers: the same bytes read as a profiles file, a
// progress file and a high-score file, with the stored totals and levels truncated as the game
// takes them. Test mode is on, so a file that ends early raises the stream read error as an
// exception instead of ending the program.
#include <cstddef>
#include <cstdint>

#include "platform/streams.h"
#include "platform/test_mode.h"
#include "player/save_records.h"
#include "tests/fuzz/bytes_stream.h"

namespace {

template <typename Read>
void ReadFile(const uint8_t* data, size_t size, Read read) {
  BytesStream stream(data, size);
  try {
    read(&stream);
  } catch (const testmode::StreamReadError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool started = [] {
    testmode::Enable();
    return true;
  }();
  (void)started;
  ReadFile(data, size, [](TStream* stream) {
    for (int slot = 0; slot < 5; ++slot) (void)TruncateToLong(ReadProfileRecord(stream).score);
  });
  ReadFile(data, size, [](TStream* stream) {
    const ProgressRecord record = ReadProgressRecord(stream);
    (void)TruncateToInt(record.level);
    (void)TruncateToLong(record.score);
  });
  ReadFile(data, size, [](TStream* stream) { (void)ReadLong(stream); });
  return 0;
}
