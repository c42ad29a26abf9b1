// Save files are written whole: the new bytes reach the disk in a side file first and take the
// old file's place only then, so a crash or a full disk in the middle of a save leaves the old
// file as it was (the platform's WriteFileWhole, which also keeps links and permission bits and
// falls back to writing in place where the folder takes no new file).
#pragma once

#include <functional>
#include <string>

class TStream;

// Writes the bytes that write gives into path. A save that fails (a folder or file the player
// cannot write, a full disk, a FIFO or device in the file's place) changes nothing else and
// says so in one line on standard error that names the file; the next save tries again. A file
// that could not be read is left alone: its saves write nothing and say nothing more.
void ReplaceFile(const std::string& path, const std::function<void(TStream*)>& write);
