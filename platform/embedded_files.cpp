#include "platform/embedded_files.h"

#include <deque>

#include "platform/internal/embedded_range.h"

namespace {

struct Entry {
  std::string name;
  const void* data;
  size_t size;
};

// New entries go in front, so a lookup walks from the newest to the oldest. Never destroyed:
// the decoding workers may still open files while the program ends.
std::deque<Entry>& Table() {
  static auto* table = new std::deque<Entry>();
  return *table;
}

const Entry* Find(const std::string& name) {
  for (const Entry& entry : Table()) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

}  // namespace

int AddEmbeddedFile(const std::string& name, const void* data, size_t size) {
  if (Find(name)) return 0;
  Table().push_front(Entry{name, data, size});
  return 1;
}

const void* FindEmbeddedFile(const std::string& name, size_t* size) {
  const Entry* entry = Find(name);
  if (!entry) return nullptr;
  if (size) *size = entry->size;
  return entry->data;
}

std::vector<std::pair<const void*, size_t>> EmbeddedFileSpans() {
  std::vector<std::pair<const void*, size_t>> spans;
  for (const Entry& entry : Table()) spans.emplace_back(entry.data, entry.size);
  return spans;
}
