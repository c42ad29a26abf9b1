// Whole-file reads for the loaders of pictures and sounds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The bytes of a disk file or an "incbin::" file; false when it cannot be opened.
bool ReadWholeFile(const std::string& url, std::vector<uint8_t>* bytes);

// A whole file in memory for a decoder: an embedded file is used where it lies, without a
// copy; a disk file is read into `read`.
struct FileBytes {
  const uint8_t* data = nullptr;
  size_t size = 0;
  bool embedded = false;
  std::vector<uint8_t> read;
};
// False when the file cannot be opened.
bool OpenWholeFile(const std::string& url, FileBytes* file);
// Once an embedded file is decoded, gives the memory pages that lie wholly inside it back to
// the system (the pages it shares with its neighbours stay), when they are read-only pages
// of the program file: a later read brings them back from it. A disk file's bytes, and an
// embedded file in writable memory, are kept.
void ReleaseFilePages(const FileBytes& file);
