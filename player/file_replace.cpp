#include "player/file_replace.h"

#include <cstdio>
#include <vector>

#include "platform/streams.h"

namespace {

// Reads the file back: one byte more than expected tells a longer file from an exact one.
bool HoldsExactly(const std::string& path, int64_t size) {
  OwnedStream stream(OpenFileForRead(path));
  if (!stream) return false;
  std::vector<uint8_t> bytes(static_cast<size_t>(size) + 1);
  return ReadBytes(stream.get(), bytes.data(), static_cast<int>(bytes.size())) == size;
}

// Without a temporary the file itself is truncated and written, which is all a folder that
// takes no new file allows.
void WriteInPlace(const std::string& path, const std::function<void(TStream*)>& write) {
  OwnedStream stream(OpenFileForWrite(path));
  if (!stream) return;
  write(stream.get());
  FlushToDisk(stream.get());
}

}  // namespace

void ReplaceFile(const std::string& path, int64_t size,
                 const std::function<void(TStream*)>& write) {
  const std::string temporary = path + ".tmp";
  OwnedStream stream(OpenFileForWrite(temporary));
  if (!stream) {
    WriteInPlace(path, write);
    return;
  }
  write(stream.get());
  const bool onDisk = FlushToDisk(stream.get());
  stream.reset();
  if (!onDisk || !HoldsExactly(temporary, size) ||
      std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    return;
  }
  // The rename itself reaches the disk only with the folder.
  FlushFolderToDisk(path);
}
