#include "platform/disk_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>

#include "platform/test_mode.h"

namespace {

// As many links as the system itself follows in one path.
constexpr int kMostLinks = 40;
// Side-file names tried before the folder counts as taking no new file.
constexpr int kSideFileTries = 100;
constexpr int kSideNameLength = 6;
const char* const kNotRegular = "not a regular file";

std::function<void(testmode::SaveStep)> saveStepHook;

void StepReached(testmode::SaveStep step) {
  if (saveStepHook) saveStepHook(step);
}

// Closes its descriptor when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
  ~Descriptor() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return descriptor_; }
  // Closes now; false when the close reports a write that did not reach the file.
  bool Close() {
    const int descriptor = descriptor_;
    descriptor_ = -1;
    return ::close(descriptor) == 0;
  }

 private:
  int descriptor_;
};

std::string ErrorText(int error) {
  return std::strerror(error);
}

// The place a chain of links ends (path itself when it is no link). A link that points nowhere
// gives the place it names, where the save then creates the file. False for a chain too long.
bool FollowLinks(const std::string& path, std::string* target) {
  std::filesystem::path place = path;
  for (int hop = 0; hop <= kMostLinks; ++hop) {
    struct stat info;
    if (::lstat(place.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
      *target = place.string();
      return true;
    }
    std::error_code error;
    const std::filesystem::path next = std::filesystem::read_symlink(place, error);
    if (error) return false;
    place = next.is_absolute() ? next : place.parent_path() / next;
  }
  return false;
}

void FlushFolder(const std::string& path) {
  std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (folder.empty()) folder = ".";
  const Descriptor descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (descriptor.get() >= 0) ::fsync(descriptor.get());
}

std::string SideName(const std::string& target) {
  static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device random;
  std::string name = target + ".";
  for (int i = 0; i < kSideNameLength; ++i) name += kLetters[random() % (sizeof kLetters - 1)];
  return name + ".tmp";
}

// A new file beside target that nobody else has: whatever lies at a name already (a file, a
// link, a FIFO) is passed over, never opened. -1 with errno when the folder takes no new file.
int CreateSideFile(const std::string& target, mode_t mode, std::string* name) {
  for (int attempt = 0; attempt < kSideFileTries; ++attempt) {
    *name = SideName(target);
    const int descriptor =
        ::open(name->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (descriptor >= 0 || errno != EEXIST) return descriptor;
  }
  return -1;
}

// 0, or the errno of the write that failed; *done says how many bytes went in before it.
int WriteAll(int descriptor, const std::vector<uint8_t>& bytes, size_t* done) {
  *done = 0;
  while (*done < bytes.size()) {
    const ssize_t count = ::write(descriptor, bytes.data() + *done, bytes.size() - *done);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return count < 0 ? errno : ENOSPC;
    *done += static_cast<size_t>(count);
  }
  return 0;
}

// The file's first bytes, as many as count or the file has; false with errno on a fault.
bool ReadStart(int descriptor, size_t count, std::vector<uint8_t>* bytes) {
  bytes->resize(count);
  size_t done = 0;
  while (done < count) {
    const ssize_t got =
        ::pread(descriptor, bytes->data() + done, count - done, static_cast<off_t>(done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) break;
    done += static_cast<size_t>(got);
  }
  bytes->resize(done);
  return true;
}

// Undoes a rewrite in place that stopped after written bytes: the old bytes those covered go
// back, the file gets its old length again, and both reach the disk.
void PutBack(int descriptor, const std::vector<uint8_t>& old, size_t written, off_t length) {
  const size_t count = std::min(written, old.size());
  size_t done = 0;
  while (done < count) {
    const ssize_t put =
        ::pwrite(descriptor, old.data() + done, count - done, static_cast<off_t>(done));
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) break;
    done += static_cast<size_t>(put);
  }
  if (::ftruncate(descriptor, length) == 0) ::fsync(descriptor);
}

// Over the old bytes first and only then cut to the new length, so that a save stopped in the
// middle leaves a file of the old length, never an empty one. A write that fails (a full disk,
// the file-size limit) puts the old bytes back: the file holds the old save or the new one,
// never the start of one over the rest of the other.
bool WriteInPlace(const std::string& target, const std::vector<uint8_t>& bytes,
                  std::string* problem) {
  // Without blocking: a FIFO that appeared since the check must not hold the game.
  Descriptor file(
      ::open(target.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0666));
  struct stat info;
  if (file.get() < 0 || ::fstat(file.get(), &info) != 0) {
    *problem = ErrorText(errno);
    return false;
  }
  if (!S_ISREG(info.st_mode)) {
    *problem = kNotRegular;
    return false;
  }
  // Only the bytes the new ones cover: a save file is small, whatever lies past them stays.
  std::vector<uint8_t> old;
  if (!ReadStart(file.get(), bytes.size(), &old)) {
    *problem = ErrorText(errno);
    return false;
  }
  size_t written = 0;
  int error = WriteAll(file.get(), bytes, &written);
  if (error == 0) {
    StepReached(testmode::SaveStep::kWrittenInPlace);
    if (::ftruncate(file.get(), static_cast<off_t>(bytes.size())) != 0 ||
        ::fsync(file.get()) != 0) {
      error = errno;
    }
  }
  if (error != 0) {
    PutBack(file.get(), old, written, info.st_size);
    *problem = ErrorText(error);
    return false;
  }
  if (!file.Close()) {
    *problem = ErrorText(errno);
    return false;
  }
  return true;
}

// 0 once the side file holds every byte on disk, else the errno of the step that failed.
int FillSideFile(Descriptor& file, const std::vector<uint8_t>& bytes, const struct stat* old) {
  if (old && ::fchmod(file.get(), old->st_mode & 07777) != 0) return errno;
  size_t written = 0;
  const int error = WriteAll(file.get(), bytes, &written);
  if (error != 0) return error;
  if (::fsync(file.get()) != 0 || !file.Close()) return errno;
  return 0;
}

}  // namespace

bool WriteFileWhole(const std::string& path, const std::vector<uint8_t>& bytes,
                    std::string* problem) {
  std::string target;
  if (!FollowLinks(path, &target)) {
    *problem = ErrorText(ELOOP);
    return false;
  }
  struct stat old;
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (exists && !S_ISREG(old.st_mode)) {
    *problem = kNotRegular;
    return false;
  }
  // The rename would replace a file its mode or owner keeps from the player.
  if (exists && ::access(target.c_str(), W_OK) != 0) {
    *problem = ErrorText(errno);
    return false;
  }
  std::string side;
  // A new file starts as the program's other files do; a replaced one gets the old bits.
  Descriptor file(CreateSideFile(target, exists ? 0600 : 0666, &side));
  if (file.get() < 0) return WriteInPlace(target, bytes, problem);
  const int error = FillSideFile(file, bytes, exists ? &old : nullptr);
  if (error != 0) {
    ::unlink(side.c_str());
    *problem = ErrorText(error);
    return false;
  }
  StepReached(testmode::SaveStep::kSideFileWritten);
  if (std::rename(side.c_str(), target.c_str()) != 0) {
    ::unlink(side.c_str());
    return WriteInPlace(target, bytes, problem);
  }
  // The rename itself reaches the disk only with the folder.
  FlushFolder(target);
  return true;
}

bool SetFileAside(const std::string& path, const std::string& suffix, std::string* aside,
                  std::string* problem) {
  std::string target;
  if (!FollowLinks(path, &target)) {
    *problem = ErrorText(ELOOP);
    return false;
  }
  *aside = target + suffix;
  if (std::rename(target.c_str(), aside->c_str()) != 0) {
    *problem = ErrorText(errno);
    return false;
  }
  return true;
}

void testmode::SetSaveStepHook(std::function<void(SaveStep)> hook) {
  saveStepHook = std::move(hook);
}
