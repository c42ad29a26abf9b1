// The numbers of a save file read from its stream without ever failing: a read that finds
// fewer bytes than it needs gives 0 and marks the file as not read whole, so a damaged file is
// noticed by its reader instead of ending the program. A read the system failed (an I/O error)
// is told apart from a file that ends early.
#pragma once

#include <cstdint>
#include <string>

class TStream;

class SaveReader {
 public:
  explicit SaveReader(TStream* stream) : stream_(stream) {}
  // Little-endian, 4, 8 and 8 bytes.
  int32_t Int();
  int64_t Long();
  double Double();
  // True while every read so far found all its bytes.
  bool Whole() const { return whole_; }
  // Why the read that stopped the file failed, in the system's words; empty when the file was
  // read whole or simply ended early.
  const std::string& Fault() const { return fault_; }
  // False, and the file marked as not read whole, when fewer than bytes are left to read.
  bool Expect(int64_t bytes);
  // Passes over bytes without reading them; the file is not read whole when fewer are left.
  void Skip(int64_t bytes);

 private:
  uint64_t LittleEndian(int size);

  TStream* stream_;
  bool whole_ = true;
  std::string fault_;
};
