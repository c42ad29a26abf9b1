// Small files written whole on disk, for the save files. The bytes go into a side file of
// their own beside the file (created new, never through a link, with the file's permission
// bits) and take its place by a rename only once the disk has all of them; a file reached
// through a link is replaced where the link points, and the link stays. Where no side file can
// be made or the rename fails, the file is rewritten in place: the new bytes over the old, then
// cut to their length, so a stop in between leaves the old length; a write that fails there
// puts the old bytes back. Only regular files are written: a FIFO, a device or a folder in the
// file's place is left alone, and so is a file the player may not write (as access(2) says:
// root may write any). A damaged file is set aside where its links lead.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// True when every byte reached the disk; otherwise *problem says why in a few words.
bool WriteFileWhole(const std::string& path, const std::vector<uint8_t>& bytes,
                    std::string* problem);
// Renames the file at path, or the file its links lead to (the links stay), to that file's own
// name plus suffix, replacing whatever had that name. *aside is the new name; false when the
// file could not be moved, and *problem says why.
bool SetFileAside(const std::string& path, const std::string& suffix, std::string* aside,
                  std::string* problem);
