// Finds a file in the table of files the build embedded into the program.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "assets/include/embedded_media.h"

// The file's bytes; empty when the table has no file of that name.
inline std::vector<uint8_t> EmbeddedBytes(const std::string& name) {
  for (size_t i = 0; i < virel_embedded_count; ++i) {
    const EmbeddedMediaEntry& entry = virel_embedded_files[i];
    if (std::strcmp(entry.name, name.c_str()) == 0) return {entry.data, entry.data + entry.size};
  }
  return {};
}

// The little-endian 32-bit number at offset.
inline int32_t IntAt(const std::vector<uint8_t>& bytes, size_t offset) {
  uint32_t bits = 0;
  for (int32_t i = 3; i >= 0; --i) bits = bits << 8 | bytes[offset + i];
  return static_cast<int32_t>(bits);
}
