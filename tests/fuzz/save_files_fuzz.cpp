// libFuzzer target for the save-file readers: the same bytes read as a profiles file, a
// progress file and a high-score file, with the stored totals and levels bounded and truncated
// as the game takes them. A file that ends early only leaves its reader
// short.
#include <cstddef>
#include <cstdint>

#include "platform/internal/memory_stream.h"
#include "player/save_reader.h"
#include "player/save_records.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    MemoryStream stream(data, size);
    SaveReader reader(&stream);
    for (int slot = 0; slot < 5; ++slot) {
      const ProfileRecord record = ReadProfileRecord(reader);
      (void)BoundStoredLevel(record.level);
      (void)TruncateToLong(BoundStoredTotal(record.score));
    }
  }
  {
    MemoryStream stream(data, size);
    SaveReader reader(&stream);
    const ProgressRecord record = ReadProgressRecord(reader);
    (void)BoundStoredLevel(TruncateToInt(record.level));
    (void)TruncateToLong(BoundStoredTotal(record.score));
  }
  {
    MemoryStream stream(data, size);
    SaveReader reader(&stream);
    (void)reader.Long();
  }
  return 0;
}
