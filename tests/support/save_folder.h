// Each save-file test works in a fresh folder of its own, the current folder while it runs
// (cases run side by side), with small helpers to lay down and read back the raw bytes of a
// file, a stand-in for a full disk and a look at a file's state.
#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/scratch_folder.h"

using Bytes = std::vector<uint8_t>;

class SaveFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_.path());
  }
  void TearDown() override { std::filesystem::current_path(previous_); }

  static void WriteBytes(const std::string& name, const Bytes& bytes) {
    std::ofstream out(name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  static Bytes ReadBytes(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // The files in the folder, by name.
  std::vector<std::string> FileNames() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path()))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  ScratchFolder folder_{"virel_saves_"};
  std::filesystem::path previous_;
};

// While it lives, no file may grow beyond bytes (RLIMIT_FSIZE, which binds root too): a write
// past that fails as on a full disk, instead of raising SIGXFSZ.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit limit = previous_;
    limit.rlim_cur = bytes;
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &previous_); }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit previous_;
};

// What a save file is on disk, to see that nothing touched it: its bytes (what a link holds, for
// a link), its inode, owner and permission bits.
struct FileState {
  Bytes bytes;
  ino_t inode;
  uid_t owner;
  mode_t mode;
  bool operator==(const FileState&) const = default;
};

inline FileState StateOf(const std::string& path) {
  struct stat info {};
  ::lstat(path.c_str(), &info);
  Bytes bytes;
  if (S_ISLNK(info.st_mode)) {
    const std::string link = std::filesystem::read_symlink(path).string();
    bytes.assign(link.begin(), link.end());
  } else {
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return {bytes, info.st_ino, info.st_uid, info.st_mode & 07777};
}

// Little-endian pieces for hand-written fixtures.
inline void PutInt(Bytes& bytes, int32_t value) {
  for (int i = 0; i < 4; ++i)
    bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
}
inline void PutDouble(Bytes& bytes, double value) {
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<uint8_t>(bits >> (8 * i)));
}
