// The files the build embedded into the program: a table of {name, data, size}
// ended by an entry whose name is null.
#pragma once

#include <cstddef>

struct EmbeddedMediaEntry {
  const char* name;
  const unsigned char* data;
  size_t size;
};

extern "C" const EmbeddedMediaEntry virel_embedded_files[];
extern "C" const size_t virel_embedded_count;
