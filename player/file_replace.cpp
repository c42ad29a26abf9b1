/*
 * Collects the writer's output in memory, then passes the whole buffer to WriteFileWhole; a
 * failure there is reported in one line, and a file left alone is skipped.
 */
#include "player/file_replace.h"

#include <cstdint>
#include <vector>

#include "platform/disk_save.h"
#include "platform/streams.h"
#include "platform/system.h"
#include "player/saves_left_alone.h"

void ReplaceFile(const std::string& path, const std::function<void(TStream*)>& write) {
  // Its one line was said when it could not be read.
  if (IsSaveLeftAlone(path)) return;
  std::vector<uint8_t> bytes;
  {
    // The sink is closed at the end of this block, before the bytes go to disk.
    OwnedStream sink(OpenByteSink(&bytes));
    write(sink.get());
  }
  std::string problem;
  if (!WriteFileWhole(path, bytes, &problem)) {
    PrintErrorLine(path + " could not be saved (" + problem + ")");
  }
}
