#include "player/damaged_save.h"

#include "platform/disk_save.h"
#include "platform/streams.h"
#include "platform/system.h"
#include "player/save_reader.h"

namespace {

const char* const kDamagedSuffix = ".damaged";

void SetAside(const std::string& path) {
  std::string aside;
  if (SetFileAside(path, kDamagedSuffix, &aside)) {
    PrintErrorLine(path + " ends early and was set aside as " + aside);
  } else {
    PrintErrorLine(path + " ends early and could not be set aside");
  }
}

}  // namespace

bool ReadSaveFile(const std::string& path, const std::function<void(SaveReader&)>& read) {
  {
    OwnedStream stream(OpenFileForRead(path));
    if (!stream) {
      // Never moved aside: it is no file the game wrote.
      if (IsSpecialFile(path)) PrintErrorLine(path + " is not a regular file and was not read");
      return false;
    }
    SaveReader reader(stream.get());
    read(reader);
    if (reader.Whole()) return true;
  }
  // The stream is closed before the file is moved.
  SetAside(path);
  return false;
}
