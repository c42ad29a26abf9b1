// Save files are replaced whole through a temporary file in the same folder: the new bytes
// go there first and take the old file's place only once all of them are on disk, so a crash
// or a full disk in the middle of a save leaves the old file as it was.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class TStream;

// Writes exactly size bytes through write into path + ".tmp", then renames it over path.
// When the temporary cannot be opened, or fewer bytes reached it, nothing changes and nothing
// is reported: the next save tries again.
void ReplaceFile(const std::string& path, int64_t size, const std::function<void(TStream*)>& write);
