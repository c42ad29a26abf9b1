// Reading a save file that may be damaged. A file that ends before its reader has all its
// fields is set aside under its own name plus ".damaged" (replacing an older one; a save file
// that is a link keeps its link, and the file it leads to is set aside beside itself), one line
// on standard error names it, and the game goes on as if the file were missing; its next save
// writes a fresh one. A file that is there but cannot be opened or read (a permission, an I/O
// error) is left as it is for the rest of the run, with one line that gives the reason.
#pragma once

#include <functional>
#include <string>

class SaveReader;

// Runs read over the file at path. True when the file was there and read whole; false when it
// is missing, was set aside or is left alone, and nothing read from it may then be used.
bool ReadSaveFile(const std::string& path, const std::function<void(SaveReader&)>& read);
