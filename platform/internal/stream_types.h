// The stream object behind the byte-stream calls: one subclass per kind of source.
#pragma once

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
};
