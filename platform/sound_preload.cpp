#include "platform/sound_preload.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/decode_pool.h"
#include "platform/internal/audio_device.h"
#include "platform/internal/cpu_charge.h"
#include "platform/internal/file_bytes.h"
#include "platform/internal/fresh_memory.h"
#include "platform/internal/memory_counts.h"
#include "platform/internal/ogg_decode.h"
#include "platform/internal/test_hooks.h"
#include "platform/internal/wav_convert.h"

namespace {

// Music is cut into pieces of this many frames (about 24 s at 44.1 kHz), each decoded by a
// worker of its own, so that a long track spreads over every core.
constexpr int64_t kFramesPerPiece = 1 << 20;

// The game's piece, or the shorter one a test has set.
int64_t FramesPerPiece() {
  const int64_t frames = MusicPieceFrames();
  return frames > 0 ? frames : kFramesPerPiece;
}

struct PendingSound {
  std::string url;
  TSound** target;  // null while decoded ahead of its load
  TSound* sound;
  FileBytes file;  // the embedded file is decoded where it lies
  bool ogg = false;
  // Ogg: the samples, decoded in pieces straight into `pcm` (the rate and the channels in
  // `decoded`; its samples only when the whole file had to be decoded at once); without a
  // device only the stream's start is checked (piecesOk).
  FreshBuffer pcm;
  DecodedSound decoded;
  std::atomic<int> piecesLeft{0};
  std::atomic<bool> piecesOk{true};
  // WAV: the samples converted for the device, or the file checked when there is none.
  std::vector<uint8_t> converted;
  bool wavOk = false;
  DecodeGroup decoding;
};

// Never destroyed: a program that ends while a decoding still runs must not wait for it.
std::deque<PendingSound>& Pending() {
  static auto* pending = new std::deque<PendingSound>();
  return *pending;
}

// The samples of sounds handed to the mixer as decoded; sounds live as long as the program.
std::deque<FreshBuffer>& KeptSamples() {
  static auto* kept = new std::deque<FreshBuffer>();
  return *kept;
}

// Hands the samples decoded in pieces to the mixer. When the device plays them as they are,
// the decoded buffer itself becomes the chunk's data: a second copy of a long track would
// double the memory it takes for a moment.
bool HandOver(PendingSound& job) {
  const auto* samples = static_cast<const int16_t*>(job.pcm.data());
  const size_t count = job.pcm.size() / sizeof(int16_t);
  if (DeviceFormat() != AUDIO_S16LSB || DeviceChannels() != job.decoded.channels ||
      DeviceRate() != job.decoded.rate) {
    return QueueDecoded(samples, count, job.decoded.rate, job.decoded.channels, job.sound);
  }
  FreshBuffer& kept = KeptSamples().emplace_back(std::move(job.pcm));
  job.sound->chunk =
      Mix_QuickLoad_RAW(static_cast<Uint8*>(kept.data()), static_cast<Uint32>(kept.size()));
  if (job.sound->chunk) CountSoundBytes(kept.size());
  return job.sound->chunk != nullptr;
}

void DecodePiece(PendingSound& job, int64_t first, int64_t count) {
  ChargeCpu charge(CpuWork::kMusic);
  int16_t* out = static_cast<int16_t*>(job.pcm.data()) + first * job.decoded.channels;
  if (!DecodeOggFrames(job.file.data, job.file.size, first, count, out)) job.piecesOk = false;
  if (--job.piecesLeft == 0) ReleaseFilePages(job.file);
}

// Runs on a worker: learns the track's length, takes the memory for all of its samples (the
// pieces write every byte of it) and hands the pieces to the workers. A stream that cannot
// be cut is decoded whole at the finish.
void PlanDecoding(PendingSound& job) {
  ChargeCpu charge(CpuWork::kMusic);
  if (!AudioDeviceOpen()) {
    job.piecesOk = CheckOgg(job.file.data, job.file.size);
    ReleaseFilePages(job.file);
    return;
  }
  OggLayout layout;
  if (!ProbeOgg(job.file.data, job.file.size, &layout)) {
    job.piecesOk = false;
    return;
  }
  job.decoded.rate = layout.rate;
  job.decoded.channels = layout.channels;
  job.pcm = FreshBuffer(static_cast<size_t>(layout.frames * layout.channels) * sizeof(int16_t));
  if (job.pcm.empty()) {
    job.piecesOk = false;
    return;
  }
  const int64_t perPiece = FramesPerPiece();
  job.piecesLeft = static_cast<int>((layout.frames + perPiece - 1) / perPiece);
  for (int64_t first = 0; first < layout.frames; first += perPiece) {
    const int64_t count = std::min(perPiece, layout.frames - first);
    job.decoding.Run([&job, first, count] { DecodePiece(job, first, count); });
  }
}

// Runs on a worker: the whole WAV file at once.
void ConvertEffect(PendingSound& job) {
  ChargeCpu charge(CpuWork::kEffects);
  job.wavOk = AudioDeviceOpen() ? ConvertWav(job.file.data, job.file.size, &job.converted)
                                : CheckWav(job.file.data, job.file.size);
  ReleaseFilePages(job.file);
}

// On the program thread, once the job's decoding has ended.
bool FinishOgg(PendingSound& job) {
  if (!AudioDeviceOpen()) return job.piecesOk;
  // A stream that is not one plain link, or that failed in a piece, gets the decoder's own
  // reading of the whole file (it steps over gaps and stops at a change of format).
  if (job.piecesOk) return HandOver(job);
  ChargeCpu charge(CpuWork::kMusic);
  const bool decoded = DecodeOgg(job.file.data, job.file.size, &job.decoded);
  ReleaseFilePages(job.file);
  return decoded && QueueDecoded(job.decoded.samples.data(), job.decoded.samples.size(),
                                 job.decoded.rate, job.decoded.channels, job.sound);
}

bool FinishWav(PendingSound& job) {
  return job.wavOk && (!AudioDeviceOpen() || QueueConverted(std::move(job.converted), job.sound));
}

// Starts decoding the file on the workers, for no target yet; null when the file cannot be
// opened or is neither kind of sound.
PendingSound* StartDecoding(const std::string& url) {
  FileBytes file;
  if (!OpenWholeFile(url, &file)) return nullptr;
  const bool ogg = IsOgg(file.data, file.size);
  if (!ogg && !IsWav(file.data, file.size)) {
    ReleaseFilePages(file);
    return nullptr;
  }
  PendingSound& job = Pending().emplace_back();
  job.url = url;
  job.target = nullptr;
  job.sound = new TSound();
  job.file = std::move(file);
  job.ogg = ogg;
  if (ogg) {
    job.decoding.Run([&job] { PlanDecoding(job); });
  } else {
    job.decoding.Run([&job] { ConvertEffect(job); });
  }
  return &job;
}

// A decoding DecodeSoundAhead started for the file that no load has taken yet.
PendingSound* DecodingAhead(const std::string& url) {
  for (PendingSound& job : Pending()) {
    if (!job.target && job.url == url) return &job;
  }
  return nullptr;
}

}  // namespace

void DecodeSoundAhead(const std::string& url) {
  StartDecoding(url);
}

void BeginLoadSound(TSound** target, const std::string& url, int flags) {
  PendingSound* job = DecodingAhead(url);
  if (!job) job = StartDecoding(url);
  if (!job) {
    *target = nullptr;
    return;
  }
  job->target = target;
  job->sound->loops = (flags & 1) != 0;
  *target = job->sound;
}

void FinishSoundLoads() {
  for (PendingSound& job : Pending()) {
    job.decoding.Wait();
    // A sound decoded ahead that no load took is dropped.
    const bool ok = job.target && (job.ogg ? FinishOgg(job) : FinishWav(job));
    if (job.ogg && !job.piecesOk && !job.target) ReleaseFilePages(job.file);
    job.pcm = {};
    job.decoded = {};
    job.converted = {};
    job.file = {};
    if (!ok) {
      delete job.sound;
      if (job.target) *job.target = nullptr;
    }
  }
  Pending().clear();
  TrimFreedMemory();
}
