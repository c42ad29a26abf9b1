/*
 * Writes each generated file under the output root, and for listed files records its name so that
 * Finish can write manifest.txt. Finish only sees names whose Write returned before it ran, and a
 * name written twice is listed twice.
 */
#include "media_writer.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

void MediaWriter::WriteFile(const std::string& name, const std::vector<uint8_t>& bytes) {
  const std::filesystem::path path = root_ / name;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

void MediaWriter::Write(const std::string& name, const std::vector<uint8_t>& bytes) {
  WriteFile(name, bytes);
  // Only the name list is locked; the file itself is written outside the lock, so threads can
  // write different files at once.
  std::lock_guard<std::mutex> lock(mutex_);
  names_.push_back(name);
}

void MediaWriter::WriteUnlisted(const std::string& name, const std::vector<uint8_t>& bytes) {
  WriteFile(name, bytes);
}

void MediaWriter::Finish() {
  std::filesystem::create_directories(root_);
  std::vector<std::string> names = names_;
  // Sorting makes the manifest's order independent of which generator thread finished first.
  std::sort(names.begin(), names.end());
  std::ofstream out(root_ / "manifest.txt", std::ios::trunc);
  for (const std::string& name : names) out << name << '\n';
  if (!out) throw std::runtime_error("cannot write the manifest");
}
