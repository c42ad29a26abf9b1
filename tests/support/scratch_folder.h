// A fresh folder of its own under the temporary folder ($TMPDIR, else /tmp) for one test,
// removed with everything in it when the object goes, however the test ended.
#pragma once

#include <filesystem>
#include <string>

class ScratchFolder {
 public:
  // The folder's name is the prefix and six random characters.
  explicit ScratchFolder(const std::string& prefix);
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};
