#include "platform/memory_figures.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "platform/internal/embedded_range.h"
#include "platform/internal/memory_counts.h"

namespace {

std::atomic<size_t> soundBytes{0};
std::atomic<size_t> pictureBytes{0};
std::atomic<size_t> textureBytes{0};

size_t StatusKb(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field, 0) == 0) return std::stoul(line.substr(field.size()));
  }
  return 0;
}

// The libraries a GPU drawing path brings in: Mesa's drivers and the compiler behind them.
bool IsDriverLibrary(const std::string& path) {
  for (const char* part : {"/dri/", "libLLVM", "libgallium", "libGL", "libEGL", "libglapi",
                           "libgbm", "libdrm", "libvulkan", "libz3"}) {
    if (path.find(part) != std::string::npos) return true;
  }
  return false;
}

size_t DriverResidentBytes() {
  std::ifstream smaps("/proc/self/smaps");
  std::string line;
  bool driver = false;
  size_t kb = 0;
  while (std::getline(smaps, line)) {
    if (line.rfind("Rss:", 0) == 0) {
      if (driver) kb += std::stoul(line.substr(4));
    } else if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) &&
               line.find('-') < line.find(' ')) {
      const size_t slash = line.find('/');
      driver = slash != std::string::npos && IsDriverLibrary(line.substr(slash));
    }
  }
  return kb * 1024;
}

// The pages of the embedded files that are in the program's own page tables (a page still in
// the system's file cache but given back by the program does not count). Pages shared by two
// neighbouring files count once.
size_t EmbeddedResidentBytes() {
  const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  std::vector<std::pair<uintptr_t, uintptr_t>> ranges;
  for (const auto& [data, size] : EmbeddedFileSpans()) {
    if (size == 0) continue;
    const auto start = reinterpret_cast<uintptr_t>(data);
    ranges.emplace_back(start / page, (start + size + page - 1) / page);
  }
  std::sort(ranges.begin(), ranges.end());
  const int pagemap = open("/proc/self/pagemap", O_RDONLY);
  if (pagemap < 0) return 0;
  size_t pages = 0;
  uintptr_t counted = 0;  // pages below this one are counted
  std::vector<uint64_t> entries;
  for (auto [first, last] : ranges) {
    first = std::max(first, counted);
    if (first >= last) continue;
    entries.assign(last - first, 0);
    const auto bytes = static_cast<ssize_t>(entries.size() * sizeof(uint64_t));
    if (pread(pagemap, entries.data(), bytes, static_cast<off_t>(first * sizeof(uint64_t))) !=
        bytes) {
      continue;
    }
    for (uint64_t entry : entries) pages += (entry >> 63) & 1;  // bit 63: present
    counted = last;
  }
  close(pagemap);
  return pages * page;
}

}  // namespace

void CountSoundBytes(size_t bytes) {
  soundBytes += bytes;
}
void CountPictureBytes(size_t bytes) {
  pictureBytes += bytes;
}
void CountTextureBytes(size_t bytes) {
  textureBytes += bytes;
}

MemoryFigures MeasureMemory() {
  MemoryFigures figures;
  figures.resident = StatusKb("VmRSS:") * 1024;
  figures.peakResident = StatusKb("VmHWM:") * 1024;
  figures.soundSamples = soundBytes;
  figures.picturePixels = pictureBytes;
  figures.textures = textureBytes;
  figures.drivers = DriverResidentBytes();
  figures.embedded = EmbeddedResidentBytes();
  return figures;
}
