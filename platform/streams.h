// Byte streams over disk files, embedded files ("incbin::" + name) and sockets.
// Numbers are little-endian. A read past the end raises the stream read error, which ends
// the program with a message on standard error (in test mode it unwinds to the test).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TStream;

// "incbin::" + a registered name opens that embedded file read-only; any other path is a
// disk file relative to the program's folder. Null when it cannot be opened, and at once for
// anything but a regular file (a FIFO, a device, a folder), which is never waited on.
TStream* OpenFileForRead(const std::string& path);
// Why a disk file gives no stream to read: nothing is there (nor where its links lead),
// something other than a regular file is, or the system refuses it (a permission, an I/O
// error, a circle of links).
enum class ReadRefusal { kMissing, kNotRegular, kFault };
// OpenFileForRead for a disk file, saying why when it gives null: *refusal, and for a fault
// *reason in the system's words ("Permission denied").
TStream* OpenDiskFileForRead(const std::string& path, ReadRefusal* refusal, std::string* reason);
// Creates or truncates a disk file. Null when it cannot be opened.
TStream* OpenFileForWrite(const std::string& path);
// Flushes and closes; the stream is gone afterwards. Null is ignored.
void CloseStream(TStream* stream);
// Owns an open stream and closes it when it goes out of scope, also when a read error unwinds.
struct StreamCloser {
  void operator()(TStream* stream) const { CloseStream(stream); }
};
using OwnedStream = std::unique_ptr<TStream, StreamCloser>;
// A stream whose writes are appended to bytes; it reads nothing.
TStream* OpenByteSink(std::vector<uint8_t>* bytes);
// The bytes a file or embedded stream has left to read; -1 where that is not known (a
// socket). Null gives 0.
int64_t StreamBytesLeft(TStream* stream);
// Passes over up to count bytes without reading them one by one (a disk or embedded file moves
// ahead at once); returns how many it passed, fewer at the end (no read error). Null gives 0.
int64_t SkipBytes(TStream* stream, int64_t count);
// 1 when no unread byte is left.
int StreamEof(TStream* stream);
// Why a read found fewer bytes than it asked for before the end: the system's words for a
// disk read that failed ("Input/output error"); empty while no read has failed. Null gives "".
std::string StreamFault(TStream* stream);

int32_t ReadInt(TStream* stream);
int64_t ReadLong(TStream* stream);
double ReadDouble(TStream* stream);
void WriteInt(TStream* stream, int32_t value);
void WriteLong(TStream* stream, int64_t value);
void WriteDouble(TStream* stream, double value);
// The bytes up to a line feed or a zero byte (either consumed) or the end; carriage
// returns dropped. Never a read error.
std::string ReadLine(TStream* stream);
// The bytes of the text, then CR LF.
void WriteLine(TStream* stream, const std::string& text);
// Reads up to size bytes; returns how many were read (no read error).
int ReadBytes(TStream* stream, void* buffer, int size);
