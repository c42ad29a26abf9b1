#include "ogg_vorbis_file.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace {

void AppendPage(std::vector<uint8_t>& bytes, const ogg_page& page) {
  bytes.insert(bytes.end(), page.header, page.header + page.header_len);
  bytes.insert(bytes.end(), page.body, page.body + page.body_len);
}

// The encoder pads both edges of a stream with a guess extrapolated from the sound (before
// the first sample once it holds more than a long block, after the last at the end); for a
// loop the true neighbours are known, so they replace the guess. Frames are taken modulo
// the length, counted back from the start for the lead-in.
void ShowNeighbours(vorbis_dsp_state& dsp, const StereoBuffer& buffer, Long from, Long to,
                    Long first_frame) {
  const Long length = buffer.Frames();
  for (Long i = from; i < to; ++i) {
    const size_t frame = static_cast<size_t>(((first_frame + i - from) % length + length) % length);
    dsp.pcm[0][i] = buffer.left[frame];
    dsp.pcm[1][i] = buffer.right[frame];
  }
}

}  // namespace

std::vector<uint8_t> EncodeOggVorbis(const StereoBuffer& buffer, Float quality, Int serial,
                                     bool loops) {
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, 2, buffer.rate, quality) != 0) {
    vorbis_info_clear(&info);
    throw std::runtime_error("the Vorbis encoder refused its settings");
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, serial);

  std::vector<uint8_t> bytes;
  ogg_packet header, header_comment, header_code;
  vorbis_analysis_headerout(&dsp, &comment, &header, &header_comment, &header_code);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &header_comment);
  ogg_stream_packetin(&stream, &header_code);
  ogg_page page;
  while (ogg_stream_flush(&stream, &page) != 0) AppendPage(bytes, page);

  // Hands the encoder its blocks and collects the finished pages.
  auto drain = [&] {
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) AppendPage(bytes, page);
      }
    }
  };

  constexpr Long kChunk = 4096;
  for (Long start = 0; start < buffer.Frames(); start += kChunk) {
    const Long count = std::min(kChunk, buffer.Frames() - start);
    float** channels = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
    std::copy_n(buffer.left.begin() + start, count, channels[0]);
    std::copy_n(buffer.right.begin() + start, count, channels[1]);
    vorbis_analysis_wrote(&dsp, static_cast<int>(count));
    if (loops && start == 0 && dsp.preextrapolate) {
      ShowNeighbours(dsp, buffer, 0, dsp.centerW, -dsp.centerW);
    }
    drain();
  }
  vorbis_analysis_wrote(&dsp, 0);  // the end of the stream: its last page holds the exact length
  if (loops) ShowNeighbours(dsp, buffer, dsp.eofflag, dsp.pcm_current, 0);
  drain();
  while (ogg_stream_flush(&stream, &page) != 0) AppendPage(bytes, page);

  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return bytes;
}
