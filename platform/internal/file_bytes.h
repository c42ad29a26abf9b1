// Whole-file reads for the loaders of pictures and sounds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The bytes of a disk file or an "incbin::" file; false when it cannot be opened.
bool ReadWholeFile(const std::string& url, std::vector<uint8_t>* bytes);
