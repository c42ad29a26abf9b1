#include "player/damaged_save.h"

#include "platform/disk_save.h"
#include "platform/streams.h"
#include "platform/system.h"
#include "player/save_reader.h"
#include "player/saves_left_alone.h"

namespace {

const char* const kDamagedSuffix = ".damaged";

void SetAside(const std::string& path) {
  std::string aside;
  std::string problem;
  if (SetFileAside(path, kDamagedSuffix, &aside, &problem)) {
    PrintErrorLine(path + " ends early and was set aside as " + aside);
  } else {
    PrintErrorLine(path + " ends early and could not be set aside (" + problem + ")");
  }
}

// It may hold the player's only copy of what it stores: nothing touches it again.
void LeaveAlone(const std::string& path, const std::string& reason) {
  PrintErrorLine(path + " could not be read (" + reason + ") and is left as it is");
  LeaveSaveAlone(path);
}

}  // namespace

bool ReadSaveFile(const std::string& path, const std::function<void(SaveReader&)>& read) {
  if (IsSaveLeftAlone(path)) return false;
  {
    ReadRefusal refusal;
    std::string reason;
    OwnedStream stream(OpenDiskFileForRead(path, &refusal, &reason));
    if (!stream) {
      // Never moved aside: it is no file the game wrote.
      if (refusal == ReadRefusal::kNotRegular) {
        PrintErrorLine(path + " is not a regular file and was not read");
      } else if (refusal == ReadRefusal::kFault) {
        LeaveAlone(path, reason);
      }
      return false;
    }
    SaveReader reader(stream.get());
    read(reader);
    if (reader.Whole()) return true;
    if (!reader.Fault().empty()) {
      LeaveAlone(path, reader.Fault());
      return false;
    }
  }
  // The stream is closed before the file is moved.
  SetAside(path);
  return false;
}
