#include "player/file_replace.h"

#include <cstdio>
#include <vector>

#include "platform/streams.h"

namespace {

// Reads the file back: one byte more than expected tells a longer file from an exact one.
bool HoldsExactly(const std::string& path, int64_t size) {
  TStream* stream = OpenFileForRead(path);
  if (!stream) return false;
  std::vector<uint8_t> bytes(static_cast<size_t>(size) + 1);
  const int count = ReadBytes(stream, bytes.data(), static_cast<int>(bytes.size()));
  CloseStream(stream);
  return count == size;
}

}  // namespace

void ReplaceFile(const std::string& path, int64_t size,
                 const std::function<void(TStream*)>& write) {
  const std::string temporary = path + ".tmp";
  TStream* stream = OpenFileForWrite(temporary);
  if (!stream) return;
  write(stream);
  CloseStream(stream);
  if (!HoldsExactly(temporary, size) || std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
  }
}
