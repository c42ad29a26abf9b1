// The table of files built into the program, opened as "incbin::" + name.
#pragma once

#include <cstddef>
#include <string>

// Puts an entry in front of the table. A name already registered is not added again:
// the first data stays and the call reports 0; otherwise 1. The data is not copied.
// Register before any decoding starts: the decoding workers look names up without a lock.
int AddEmbeddedFile(const std::string& name, const void* data, size_t size);
// The data of a registered name (exact, case-sensitive), or null.
const void* FindEmbeddedFile(const std::string& name, size_t* size);
