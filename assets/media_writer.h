// Where the generator puts its files: every file is written under the output folder at its
// catalogue path and listed in manifest.txt, which the build turns into the embedded table.
#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

class MediaWriter {
 public:
  explicit MediaWriter(std::filesystem::path root) : root_(std::move(root)) {}

  // Writes the bytes under the catalogue path (for instance "gfx/bg/bg1.png").
  // Safe to call from several generator threads.
  void Write(const std::string& name, const std::vector<uint8_t>& bytes);
  // A file that is written for review and not embedded (the contact sheet).
  void WriteUnlisted(const std::string& name, const std::vector<uint8_t>& bytes);
  // Writes manifest.txt with every listed name.
  void Finish();

  const std::filesystem::path& Root() const { return root_; }

 private:
  void WriteFile(const std::string& name, const std::vector<uint8_t>& bytes);

  std::filesystem::path root_;
  std::mutex mutex_;
  std::vector<std::string> names_;
};
