// The stream object behind the byte-stream calls: one subclass per kind of source.
#pragma once

#include <algorithm>
#include <cstdint>

class TStream {
 public:
  virtual ~TStream() = default;
  // Up to size bytes; 0 at the end (or on a fault).
  virtual int Read(void* buffer, int size) = 0;
  virtual void Write(const void* data, int size) = 0;
  // 1 when no unread byte is left (may wait for a peer to send).
  virtual bool AtEnd() = 0;
  // The bytes left to read, -1 when the source does not know (a socket).
  virtual int64_t BytesLeft() { return -1; }
  // The system's error number of a read that failed other than at the end; 0 when none has.
  virtual int Fault() { return 0; }
  // Passes over up to count bytes; how many it passed. Here by reading them a chunk at a time,
  // for a source that cannot move ahead without reading.
  virtual int64_t Skip(int64_t count) {
    uint8_t chunk[4096];
    int64_t done = 0;
    while (done < count) {
      const int read = Read(chunk, static_cast<int>(std::min<int64_t>(sizeof chunk, count - done)));
      if (read <= 0) break;
      done += read;
    }
    return done;
  }
};
