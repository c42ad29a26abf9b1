// libFuzzer target for the save-file readers: the same bytes read as a profiles file, a
// progress file and a high-score file, with the stored totals bounded and truncated and the
// levels truncated as the game takes them. A file that ends early only leaves its reader
// short. Build and run from the repository root:
//   clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -I. \
//     tests/fuzz/save_files_fuzz.cpp \
//     player/save_records.cpp player/save_reader.cpp platform/*.cpp \
//     $(pkg-config --cflags --libs sdl2 SDL2_mixer alsa libpng vorbisfile vorbis ogg) \
//     -o /tmp/save_files_fuzz
//   /tmp/save_files_fuzz -max_total_time=60
#include <cstddef>
#include <cstdint>

#include "player/save_reader.h"
#include "player/save_records.h"
#include "tests/fuzz/bytes_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    BytesStream stream(data, size);
    SaveReader reader(&stream);
    for (int slot = 0; slot < 5; ++slot) {
      (void)TruncateToLong(BoundStoredTotal(ReadProfileRecord(reader).score));
    }
  }
  {
    BytesStream stream(data, size);
    SaveReader reader(&stream);
    const ProgressRecord record = ReadProgressRecord(reader);
    (void)TruncateToInt(record.level);
    (void)TruncateToLong(BoundStoredTotal(record.score));
  }
  {
    BytesStream stream(data, size);
    SaveReader reader(&stream);
    (void)reader.Long();
  }
  return 0;
}
