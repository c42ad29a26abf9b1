// Save files are replaced whole through a temporary file in the same folder: the new bytes
// go there first and take the old file's place only once all of them are on disk, so a crash
// or a full disk in the middle of a save leaves the old file as it was.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class TStream;

// Writes exactly size bytes through write into path + ".tmp", waits until the disk has them,
// renames it over path and waits until the disk has the rename. When the temporary cannot be
// created (a folder that takes no new file) path itself is rewritten in place; when fewer bytes
// reached the temporary nothing changes. Nothing is reported: the next save tries again.
void ReplaceFile(const std::string& path, int64_t size, const std::function<void(TStream*)>& write);
