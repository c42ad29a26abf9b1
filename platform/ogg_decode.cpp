/*
 * Decodes Ogg Vorbis held wholly in memory through libvorbisfile, with read, seek and tell
 * callbacks over a MemorySource cursor. Each entry point opens its own decoder over a new cursor
 * and clears it before returning, so calls share no state. ProbeOgg gives the rate, channels and
 * length of a seekable single-stream file. DecodeOggFrames decodes one frame range straight into a
 * caller's buffer, so the pieces of a track can be decoded separately. CheckOgg decodes only a
 * first block, and DecodeOgg decodes the whole file into a vector.
 */
#include "platform/internal/ogg_decode.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

namespace {

// The bytes belong to the caller; offset stays between 0 and size.
struct MemorySource {
  const uint8_t* data;
  size_t size;
  size_t offset;
};

size_t ReadSource(void* out, size_t itemSize, size_t items, void* source) {
  auto* memory = static_cast<MemorySource*>(source);
  if (itemSize == 0) return 0;
  // Only whole items are copied. With 10 bytes left and itemSize 4, 2 items (8 bytes) are copied;
  // a return of 0 tells libvorbis the data has ended.
  size_t count = std::min(items, (memory->size - memory->offset) / itemSize);
  std::memcpy(out, memory->data + memory->offset, count * itemSize);
  memory->offset += count * itemSize;
  return count;
}

int SeekSource(void* source, ogg_int64_t offset, int whence) {
  auto* memory = static_cast<MemorySource*>(source);
  ogg_int64_t base = whence == SEEK_SET   ? 0
                     : whence == SEEK_CUR ? static_cast<ogg_int64_t>(memory->offset)
                                          : static_cast<ogg_int64_t>(memory->size);
  ogg_int64_t target = base + offset;
  // A seek past either end fails and leaves the offset as it was; a seek to exactly size is
  // allowed.
  if (target < 0 || target > static_cast<ogg_int64_t>(memory->size)) return -1;
  memory->offset = static_cast<size_t>(target);
  return 0;
}

long TellSource(void* source) {
  return static_cast<long>(static_cast<MemorySource*>(source)->offset);
}

bool Open(MemorySource* source, OggVorbis_File* file) {
  // There is no close callback, since the bytes are not owned here.
  ov_callbacks callbacks{ReadSource, SeekSource, nullptr, TellSource};
  return source->data && ov_open_callbacks(source, file, nullptr, 0, callbacks) == 0;
}

}  // namespace

bool IsOgg(const uint8_t* data, size_t size) {
  // Checks only the capture pattern of the first Ogg page, not the codec inside.
  return size >= 4 && std::memcmp(data, "OggS", 4) == 0;
}

bool ProbeOgg(const void* data, size_t size, OggLayout* layout) {
  MemorySource source{static_cast<const uint8_t*>(data), size, 0};
  OggVorbis_File file;
  if (!Open(&source, &file)) return false;
  vorbis_info* info = ov_info(&file, -1);
  // A single logical stream keeps one rate and channel count throughout, so frame n maps to sample
  // n times channels. ov_pcm_total needs a seekable file.
  const bool ok = ov_seekable(&file) && ov_streams(&file) == 1 && info && info->channels > 0 &&
                  info->rate > 0 && ov_pcm_total(&file, -1) > 0;
  if (ok) {
    layout->rate = static_cast<int>(info->rate);
    layout->channels = info->channels;
    layout->frames = ov_pcm_total(&file, -1);
  }
  ov_clear(&file);
  return ok;
}

bool DecodeOggFrames(const void* data, size_t size, int64_t first, int64_t count, int16_t* out) {
  MemorySource source{static_cast<const uint8_t*>(data), size, 0};
  OggVorbis_File file;
  if (!Open(&source, &file)) return false;
  vorbis_info* info = ov_info(&file, -1);
  // The seek is skipped at frame 0; otherwise decoding starts exactly at frame `first`.
  bool ok = info && info->channels > 0 && (first == 0 || ov_pcm_seek(&file, first) == 0);
  // Counted in samples: 1000 stereo frames are 2000 int16 values.
  const int64_t wanted = ok ? count * info->channels : 0;
  int64_t done = 0;
  int section = 0;
  // Straight into `out`: never more than is left of it is asked for.
  while (ok && done < wanted) {
    // Up to 8192 samples per call, asked for in bytes: with 3000 samples left, it asks for 6000.
    // The arguments ask for little-endian, 16-bit, signed output.
    const int ask = static_cast<int>(std::min<int64_t>(wanted - done, 8192) * 2);
    long bytes = ov_read(&file, reinterpret_cast<char*>(out + done), ask, 0, 2, 1, &section);
    // End of stream before the range is full, a gap or an error all fail the whole range.
    if (bytes <= 0) {
      ok = false;
      break;
    }
    // Two bytes per sample.
    done += bytes / 2;
  }
  ov_clear(&file);
  return ok;
}

bool CheckOgg(const void* data, size_t size) {
  MemorySource source{static_cast<const uint8_t*>(data), size, 0};
  OggVorbis_File file;
  if (!Open(&source, &file)) return false;
  vorbis_info* info = ov_info(&file, -1);
  // One read of up to 4096 bytes is enough to show that the stream decodes.
  alignas(int16_t) char buffer[4096];
  int section = 0;
  const bool ok = info && info->channels > 0 && info->rate > 0 &&
                  ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &section) > 0;
  ov_clear(&file);
  return ok;
}

bool DecodeOgg(const void* data, size_t size, DecodedSound* sound) {
  MemorySource source{static_cast<const uint8_t*>(data), size, 0};
  OggVorbis_File file;
  if (!Open(&source, &file)) return false;
  vorbis_info* info = ov_info(&file, -1);
  if (!info || info->channels <= 0 || info->rate <= 0) {
    ov_clear(&file);
    return false;
  }
  DecodedSound decoded;
  decoded.rate = static_cast<int>(info->rate);
  decoded.channels = info->channels;
  ogg_int64_t frames = ov_pcm_total(&file, -1);
  // For an unseekable stream ov_pcm_total returns a negative error, and nothing is reserved.
  if (frames > 0) decoded.samples.reserve(static_cast<size_t>(frames) * info->channels);

  alignas(int16_t) char buffer[16384];
  int section = 0;
  bool ok = true;
  for (;;) {
    long count = ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &section);
    if (count == 0) break;
    if (count == OV_HOLE) continue;  // a gap in the data: decoding goes on after it
    if (count < 0) {
      ok = false;
      break;
    }
    // A later link of a chained file in another format would be played wrongly: stop there.
    vorbis_info* now = ov_info(&file, section);
    if (!now || now->channels != decoded.channels || now->rate != decoded.rate) break;
    const auto* samples = reinterpret_cast<const int16_t*>(buffer);
    // count is in bytes: 16384 bytes append 8192 samples.
    decoded.samples.insert(decoded.samples.end(), samples, samples + count / 2);
  }
  ov_clear(&file);
  // A stream that yields no samples fails too; `sound` is changed only on success.
  if (!ok || decoded.samples.empty()) return false;
  *sound = std::move(decoded);
  return true;
}
