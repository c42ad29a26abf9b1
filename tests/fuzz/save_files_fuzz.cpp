// libFuzzer target for the save-file readers: the same bytes read as a profiles file, a
// progress file and a high-score file, with the stored totals, levels and high score bounded and
// truncated as the game takes them. A file that ends early only leaves its reader short, and no
// name read is longer than the name entry makes.
#include <cstddef>
#include <cstdint>

#include "platform/internal/memory_stream.h"
#include "player/name_entry.h"
#include "player/save_reader.h"
#include "player/save_records.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    MemoryStream stream(data, size);
    SaveReader reader(&stream);
    for (int slot = 0; slot < 5; ++slot) {
      const ProfileRecord record = ReadProfileRecord(reader);
      if (record.name.size() > static_cast<size_t>(MaxNameLength)) __builtin_trap();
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
    (void)BoundStoredHighScore(reader.Long());
  }
  return 0;
}
