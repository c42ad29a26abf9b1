#include "platform/sound_preload.h"

#include <cstring>
#include <deque>
#include <thread>
#include <vector>

#include "platform/audio.h"
#include "platform/audio_device.h"
#include "platform/file_bytes.h"
#include "platform/ogg_decode.h"

namespace {

struct PendingSound {
  TSound** target;
  TSound* sound;
  std::vector<uint8_t> bytes;  // read on the program thread, decoded by the worker
  DecodedSound decoded;
  bool ok = false;
  std::thread worker;
};

// Never destroyed: a program that ends while a decoding still runs must not wait for it.
std::deque<PendingSound>& Pending() {
  static auto* pending = new std::deque<PendingSound>();
  return *pending;
}

bool IsOgg(const std::vector<uint8_t>& bytes) {
  return bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0;
}

}  // namespace

void BeginLoadSound(TSound** target, const std::string& url, int flags) {
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(url, &bytes) || !IsOgg(bytes)) {
    *target = LoadSound(url, flags);
    return;
  }
  PendingSound& job = Pending().emplace_back();
  job.target = target;
  job.sound = new TSound();
  job.sound->loops = (flags & 1) != 0;
  job.bytes = std::move(bytes);
  *target = job.sound;
  job.worker = std::thread([&job] {
    job.ok = DecodeOgg(job.bytes.data(), job.bytes.size(), &job.decoded);
    job.bytes = {};
  });
}

void FinishSoundLoads() {
  for (PendingSound& job : Pending()) {
    job.worker.join();
    const bool ok = job.ok && (!AudioDeviceOpen() || QueueDecoded(job.decoded, job.sound));
    job.decoded = {};
    if (!ok) {
      delete job.sound;
      *job.target = nullptr;
    }
  }
  Pending().clear();
}
