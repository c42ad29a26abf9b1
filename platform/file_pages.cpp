#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/internal/file_bytes.h"

namespace {

// The program's read-only mappings of files, as /proc/self/maps lists them when first asked.
// The embedded files lie in one of them, in the program file itself. Never destroyed: the
// decoding workers may still ask while the program ends.
const std::vector<std::pair<uintptr_t, uintptr_t>>& ReadOnlyFileMappings() {
  static auto* mappings = new std::vector<std::pair<uintptr_t, uintptr_t>>();
  static std::once_flag listed;
  std::call_once(listed, [] {
    std::FILE* maps = std::fopen("/proc/self/maps", "r");
    if (!maps) return;
    char line[512];
    while (std::fgets(line, sizeof line, maps)) {
      unsigned long start = 0, end = 0, inode = 0;
      char perms[8] = {};
      if (std::sscanf(line, "%lx-%lx %7s %*s %*s %lu", &start, &end, perms, &inode) == 4 &&
          inode != 0 && perms[1] == '-' && perms[3] == 'p') {
        mappings->emplace_back(start, end);
      }
    }
    std::fclose(maps);
  });
  return *mappings;
}

bool InReadOnlyFileMapping(uintptr_t first, uintptr_t end) {
  const auto& mappings = ReadOnlyFileMappings();
  return std::any_of(mappings.begin(), mappings.end(), [&](const auto& mapping) {
    return mapping.first <= first && end <= mapping.second;
  });
}

}  // namespace

void ReleaseFilePages(const FileBytes& file) {
  if (!file.embedded || file.size == 0) return;
  const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto start = reinterpret_cast<uintptr_t>(file.data);
  const uintptr_t first = (start + page - 1) & ~(page - 1);
  const uintptr_t end = (start + file.size) & ~(page - 1);
  if (end <= first) return;
  // Discarding is safe only for pages nobody ever wrote: private, read-only pages of a file
  // come back from the file when read again. A file registered from writable memory (a
  // test's fixture) keeps its pages.
  if (!InReadOnlyFileMapping(first, end)) return;
  madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
}
