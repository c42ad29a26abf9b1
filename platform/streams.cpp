/*
 * Implements the stream functions over three kinds of TStream. DiskStream wraps a stdio FILE,
 * ByteSink appends writes to a caller's vector, and a path starting with kEmbeddedPrefix becomes a
 * MemoryStream over that embedded file's bytes. Most free functions accept a null stream and
 * answer 0, an empty string or 1 for it instead of failing. Numbers pass through ReadLittleEndian
 * and WriteLittleEndian, so the byte order does not depend on the host. A short read of a number
 * ends in StreamReadError. Every stream an Open function returns is allocated with new and freed
 * by CloseStream.
 */
#include "platform/streams.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/embedded_files.h"
#include "platform/internal/file_bytes.h"
#include "platform/internal/memory_stream.h"
#include "platform/internal/stream_types.h"
#include "platform/internal/test_hooks.h"
#include "platform/system.h"

namespace {

// Only the text after this prefix is passed to FindEmbeddedFile, so "incbin::logo.png" looks up
// "logo.png".
const std::string kEmbeddedPrefix = "incbin::";

// Owns the FILE it is given and closes it in the destructor. fault_ keeps the errno of the last
// read that stopped short because of a stream error.
class DiskStream : public TStream {
 public:
  explicit DiskStream(std::FILE* file) : file_(file) {}
  ~DiskStream() override { std::fclose(file_); }
  int Read(void* buffer, int size) override {
    const size_t count = std::fread(buffer, 1, static_cast<size_t>(size), file_);
    // A short count at the end of the file is normal; errno is kept for StreamFault only when the
    // stdio error flag is set.
    if (count < static_cast<size_t>(size) && std::ferror(file_)) fault_ = errno;
    return static_cast<int>(count);
  }
  void Write(const void* data, int size) override {
    std::fwrite(data, 1, static_cast<size_t>(size), file_);
  }
  bool AtEnd() override {
    // stdio has no peek, so one byte is read and then pushed back; the end shows only when a read
    // past it is tried.
    int c = std::fgetc(file_);
    if (c == EOF) return true;
    std::ungetc(c, file_);
    return false;
  }
  // The size from fstat minus the position from ftello. The result is -1 when either call fails,
  // and 0 when the position lies past the size.
  int64_t BytesLeft() override {
    struct stat info;
    const off_t offset = ::ftello(file_);
    if (::fstat(::fileno(file_), &info) != 0 || offset < 0) return -1;
    return info.st_size > offset ? info.st_size - offset : 0;
  }
  // Moves ahead in the file without reading, never past its end.
  int64_t Skip(int64_t count) override {
    const int64_t left = BytesLeft();
    if (left < 0) return TStream::Skip(count);
    // With 10 bytes left, Skip(25) moves 10 and returns 10, and a negative count moves nothing.
    const int64_t step = std::clamp<int64_t>(count, 0, left);
    // When the seek fails, the result says nothing was skipped.
    return ::fseeko(file_, static_cast<off_t>(step), SEEK_CUR) == 0 ? step : 0;
  }
  int Fault() override { return fault_; }

 private:
  std::FILE* file_;
  int fault_ = 0;
};

// Collects what is written in memory.
class ByteSink : public TStream {
 public:
  // Keeps only the pointer, so the vector must outlive the sink.
  explicit ByteSink(std::vector<uint8_t>* bytes) : bytes_(bytes) {}
  int Read(void*, int) override { return 0; }
  void Write(const void* data, int size) override {
    const auto* from = static_cast<const uint8_t*>(data);
    bytes_->insert(bytes_->end(), from, from + size);
  }
  bool AtEnd() override { return true; }

 private:
  std::vector<uint8_t>* bytes_;
};

// Null, with why in *refusal and *reason.
std::FILE* Refuse(ReadRefusal kind, int error, ReadRefusal* refusal, std::string* reason) {
  *refusal = kind;
  *reason = kind == ReadRefusal::kFault ? std::strerror(error) : "";
  return nullptr;
}

// A regular file opened for reading; anything else (a FIFO, a device, a folder) is refused at
// once instead of waiting for a writer or reading without end.
std::FILE* OpenRegularFile(const std::string& path, ReadRefusal* refusal, std::string* reason) {
  // O_NONBLOCK stops open from waiting on a FIFO that has no writer. It is cleared again once the
  // file is known to be regular.
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  struct stat info;
  if (descriptor < 0) {
    // errno is saved before stat can overwrite it, so a fault reports why open failed.
    const int error = errno;
    // A path through something that is no folder cannot hold the file either.
    if (error == ENOENT || error == ENOTDIR) {
      return Refuse(ReadRefusal::kMissing, 0, refusal, reason);
    }
    // A socket, say, that cannot be opened at all.
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
      return Refuse(ReadRefusal::kNotRegular, 0, refusal, reason);
    }
    return Refuse(ReadRefusal::kFault, error, refusal, reason);
  }
  const bool known = ::fstat(descriptor, &info) == 0;
  const int error = errno;
  if (!known || !S_ISREG(info.st_mode)) {
    ::close(descriptor);
    return Refuse(known ? ReadRefusal::kNotRegular : ReadRefusal::kFault, error, refusal, reason);
  }
  ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
  // Blocking reads are back on before fdopen. From here the FILE owns the descriptor, which is
  // closed by hand only when fdopen fails.
  std::FILE* file = ::fdopen(descriptor, "rb");
  if (!file) {
    const int failure = errno;
    ::close(descriptor);
    return Refuse(ReadRefusal::kFault, failure, refusal, reason);
  }
  return file;
}

[[noreturn]] void StreamReadError() {
  const char* message = "Error reading from stream";
  // In test mode the throw unwinds to RunProgram, which turns it into status 1.
  if (TestModeOn()) throw testmode::StreamReadError(message);
  std::fprintf(stderr, "%s\n", message);
  EndProgram(1);
}

void ReadExactly(TStream* stream, void* buffer, int size) {
  // Any short count is fatal here, whether from the end or from a failure; ReadBytes alone never
  // is.
  if (ReadBytes(stream, buffer, size) < size) StreamReadError();
}

template <typename T>
T ReadLittleEndian(TStream* stream) {
  uint8_t bytes[sizeof(T)];
  ReadExactly(stream, bytes, sizeof(T));
  uint64_t value = 0;
  // Byte i fills bits 8*i and up, so the bytes 01 02 00 00 read as the int32 513.
  for (size_t i = 0; i < sizeof(T); ++i) value |= static_cast<uint64_t>(bytes[i]) << (8 * i);
  return static_cast<T>(value);
}

template <typename T>
void WriteLittleEndian(TStream* stream, T value) {
  uint8_t bytes[sizeof(T)];
  // Only the low sizeof(T) bytes are written, so -1 as int32_t becomes FF FF FF FF.
  auto bits = static_cast<uint64_t>(value);
  for (size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<uint8_t>(bits >> (8 * i));
  if (stream) stream->Write(bytes, sizeof(T));
}

}  // namespace

TStream* OpenFileForRead(const std::string& path) {
  // An embedded path is never looked up on disk, even when FindEmbeddedFile does not know the
  // name.
  if (path.compare(0, kEmbeddedPrefix.size(), kEmbeddedPrefix) == 0) {
    size_t size = 0;
    const void* data = FindEmbeddedFile(path.substr(kEmbeddedPrefix.size()), &size);
    return data ? new MemoryStream(data, size) : nullptr;
  }
  ReadRefusal refusal;
  std::string reason;
  return OpenDiskFileForRead(path, &refusal, &reason);
}

TStream* OpenDiskFileForRead(const std::string& path, ReadRefusal* refusal, std::string* reason) {
  std::FILE* file = OpenRegularFile(path, refusal, reason);
  return file ? new DiskStream(file) : nullptr;
}

TStream* OpenFileForWrite(const std::string& path) {
  // Embedded files are read-only.
  if (path.compare(0, kEmbeddedPrefix.size(), kEmbeddedPrefix) == 0) return nullptr;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  return file ? new DiskStream(file) : nullptr;
}

void CloseStream(TStream* stream) {
  delete stream;
}

TStream* OpenByteSink(std::vector<uint8_t>* bytes) {
  return new ByteSink(bytes);
}

int64_t StreamBytesLeft(TStream* stream) {
  return stream ? stream->BytesLeft() : 0;
}

int64_t SkipBytes(TStream* stream, int64_t count) {
  return stream ? stream->Skip(count) : 0;
}

int StreamEof(TStream* stream) {
  return !stream || stream->AtEnd() ? 1 : 0;
}

std::string StreamFault(TStream* stream) {
  const int fault = stream ? stream->Fault() : 0;
  // 0 means that no read has failed yet.
  return fault != 0 ? std::strerror(fault) : "";
}

int32_t ReadInt(TStream* stream) {
  return ReadLittleEndian<int32_t>(stream);
}
int64_t ReadLong(TStream* stream) {
  return ReadLittleEndian<int64_t>(stream);
}

double ReadDouble(TStream* stream) {
  uint64_t bits = ReadLittleEndian<uint64_t>(stream);
  double value;
  // The eight bytes are the double's bit pattern, copied in unchanged.
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

void WriteInt(TStream* stream, int32_t value) {
  WriteLittleEndian(stream, value);
}
void WriteLong(TStream* stream, int64_t value) {
  WriteLittleEndian(stream, value);
}

void WriteDouble(TStream* stream, double value) {
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  WriteLittleEndian(stream, bits);
}

std::string ReadLine(TStream* stream) {
  std::string line;
  uint8_t byte;
  // Reads one byte at a time so that nothing after the line feed is consumed.
  while (stream && stream->Read(&byte, 1) == 1) {
    if (byte == '\n' || byte == 0) break;
    // A carriage return is dropped anywhere in the line, so "a\rb\n" gives "ab".
    if (byte != '\r') line.push_back(static_cast<char>(byte));
  }
  return line;
}

void WriteLine(TStream* stream, const std::string& text) {
  if (!stream) return;
  // One write, so a socket sends the line in one piece.
  std::string line = text + "\r\n";
  stream->Write(line.data(), static_cast<int>(line.size()));
}

int ReadBytes(TStream* stream, void* buffer, int size) {
  auto* out = static_cast<uint8_t*>(buffer);
  int done = 0;
  // A stream may return fewer bytes than asked before its end, so this keeps asking until it has
  // size bytes or a count of 0 or less.
  while (stream && done < size) {
    int count = stream->Read(out + done, size - done);
    if (count <= 0) break;
    done += count;
  }
  return done;
}

bool ReadWholeFile(const std::string& url, std::vector<uint8_t>* bytes) {
  TStream* stream = OpenFileForRead(url);
  if (!stream) return false;
  // The vector is cleared only after the file opened, so a file that cannot be opened leaves the
  // caller's bytes as they were.
  bytes->clear();
  uint8_t chunk[65536];
  int count;
  while ((count = stream->Read(chunk, sizeof chunk)) > 0)
    bytes->insert(bytes->end(), chunk, chunk + count);
  CloseStream(stream);
  return true;
}

bool OpenWholeFile(const std::string& url, FileBytes* file) {
  if (url.compare(0, kEmbeddedPrefix.size(), kEmbeddedPrefix) == 0) {
    // An embedded file is used in place with no copy; embedded tells the caller that data does not
    // point into file->read.
    const void* data = FindEmbeddedFile(url.substr(kEmbeddedPrefix.size()), &file->size);
    if (!data) return false;
    file->data = static_cast<const uint8_t*>(data);
    file->embedded = true;
    return true;
  }
  if (!ReadWholeFile(url, &file->read)) return false;
  // data points into file->read and stays valid only while that vector is left unchanged.
  file->data = file->read.data();
  file->size = file->read.size();
  file->embedded = false;
  return true;
}
