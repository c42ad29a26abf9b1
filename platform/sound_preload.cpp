#include "platform/sound_preload.h"

#include <cstring>
#include <deque>
#include <thread>
#include <vector>

#include "platform/audio.h"
#include "platform/internal/audio_device.h"
#include "platform/internal/file_bytes.h"
#include "platform/internal/ogg_decode.h"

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

// The samples of sounds handed to the mixer as decoded; sounds live as long as the program.
std::deque<std::vector<int16_t>>& KeptSamples() {
  static auto* kept = new std::deque<std::vector<int16_t>>();
  return *kept;
}

// Hands the decoded samples to the mixer. When the device plays them as they are, the
// decoded buffer itself becomes the chunk's data: a second copy of a long track would
// double the memory it takes for a moment.
bool HandOver(DecodedSound& decoded, TSound* sound) {
  if (DeviceFormat() != AUDIO_S16LSB || DeviceChannels() != decoded.channels ||
      DeviceRate() != decoded.rate) {
    return QueueDecoded(decoded, sound);
  }
  std::vector<int16_t>& samples = KeptSamples().emplace_back(std::move(decoded.samples));
  sound->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples.data()),
                                   static_cast<Uint32>(samples.size() * sizeof(int16_t)));
  return sound->chunk != nullptr;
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
    const bool ok = job.ok && (!AudioDeviceOpen() || HandOver(job.decoded, job.sound));
    job.decoded = {};
    if (!ok) {
      delete job.sound;
      *job.target = nullptr;
    }
  }
  Pending().clear();
}
