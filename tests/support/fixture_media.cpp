/*
 * Builds small PNG, WAV and Ogg Vorbis files in memory for tests and registers byte buffers as
 * embedded files. EncodePng drives libpng with a write callback that appends to a vector.
 * EncodeWav lays out the RIFF header and samples by hand. EncodeOgg feeds samples to libvorbis in
 * blocks and gathers the Ogg pages it yields. RegisterFixture keeps each buffer for the life of
 * the process.
 */
#include "tests/support/fixture_media.h"

#include <png.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>

#include "platform/embedded_files.h"

namespace {

void AppendToVector(png_structp png, png_bytep data, png_size_t length) {
  // The io pointer is the output vector passed to png_set_write_fn.
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

void FlushNothing(png_structp) {}

void PutLittleEndian(std::vector<uint8_t>* out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out->push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void PutText(std::vector<uint8_t>* out, const char* text) {
  for (int i = 0; i < 4; ++i) out->push_back(static_cast<uint8_t>(text[i]));
}

void AppendPage(std::vector<uint8_t>* out, const ogg_page& page) {
  out->insert(out->end(), page.header, page.header + page.header_len);
  out->insert(out->end(), page.body, page.body + page.body_len);
}

}  // namespace

std::vector<uint8_t> EncodePng(int width, int height, int colourType, int bitDepth,
                               const std::vector<uint8_t>& pixels,
                               const std::vector<uint8_t>& palette, bool interlaced) {
  std::vector<uint8_t> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports errors by longjmp back here; the fixture aborts instead of returning a partial
  // file.
  if (setjmp(png_jmpbuf(png))) std::abort();
  png_set_write_fn(png, &out, AppendToVector, FlushNothing);
  png_set_IHDR(png, info, width, height, bitDepth, colourType,
               interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  std::vector<png_color> colours;
  // i + 2 < size drops an incomplete last triple; an empty palette writes no PLTE chunk.
  for (size_t i = 0; i + 2 < palette.size(); i += 3) {
    colours.push_back(png_color{palette[i], palette[i + 1], palette[i + 2]});
  }
  if (!colours.empty()) png_set_PLTE(png, info, colours.data(), static_cast<int>(colours.size()));
  png_write_info(png, info);
  // 7 passes for Adam7, otherwise 1; each pass is given every row and libpng takes the pixels that
  // pass needs.
  const int passes = png_set_interlace_handling(png);
  // Assumes pixels holds exactly height equal rows, e.g. a 4 x 2 8-bit RGB picture is 24 bytes, 12
  // a row.
  size_t rowBytes = pixels.size() / height;
  for (int pass = 0; pass < passes; ++pass) {
    for (int y = 0; y < height; ++y) {
      png_write_row(png, const_cast<png_bytep>(pixels.data() + y * rowBytes));
    }
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

std::vector<uint8_t> EncodeRgb(int width, int height, const std::vector<uint8_t>& pixels) {
  return EncodePng(width, height, PNG_COLOR_TYPE_RGB, 8, pixels);
}

std::vector<uint8_t> EncodeRgba(int width, int height, const std::vector<uint8_t>& pixels) {
  return EncodePng(width, height, PNG_COLOR_TYPE_RGBA, 8, pixels);
}

std::vector<uint8_t> EncodeWav(int rate, int channels, const std::vector<int16_t>& samples) {
  std::vector<uint8_t> out;
  uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  PutText(&out, "RIFF");
  // The RIFF size counts the 36 header bytes after this field (WAVE 4, fmt header 8, fmt body 16,
  // data header 8) plus the samples.
  PutLittleEndian(&out, 36 + dataBytes, 4);
  PutText(&out, "WAVE");
  PutText(&out, "fmt ");
  PutLittleEndian(&out, 16, 4);
  PutLittleEndian(&out, 1, 2);  // PCM
  PutLittleEndian(&out, static_cast<uint32_t>(channels), 2);
  PutLittleEndian(&out, static_cast<uint32_t>(rate), 4);
  // Byte rate, e.g. 44100 x 2 channels x 2 bytes = 176400; block align 4 follows.
  PutLittleEndian(&out, static_cast<uint32_t>(rate * channels * 2), 4);
  PutLittleEndian(&out, static_cast<uint32_t>(channels * 2), 2);
  PutLittleEndian(&out, 16, 2);
  PutText(&out, "data");
  PutLittleEndian(&out, dataBytes, 4);
  // The uint16_t cast keeps the two's-complement bits, so -1 is written FF FF.
  for (int16_t sample : samples) PutLittleEndian(&out, static_cast<uint16_t>(sample), 2);
  return out;
}

std::vector<uint8_t> EncodeOgg(int rate, int channels, const std::vector<float>& samples) {
  std::vector<uint8_t> out;
  vorbis_info info;
  vorbis_info_init(&info);
  vorbis_encode_init_vbr(&info, channels, rate, 0.4f);
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 1);
  ogg_packet header, headerComment, headerCode;
  vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &headerComment);
  ogg_stream_packetin(&stream, &headerCode);
  ogg_page page;
  while (ogg_stream_flush(&stream, &page)) AppendPage(&out, page);

  // Frames of one sample per channel; a trailing incomplete frame is dropped.
  size_t frames = samples.size() / channels;
  size_t done = 0;
  bool ended = false;
  bool inputEnded = false;
  while (!ended) {
    // At most 1024 frames a step, e.g. 2500 frames go as 1024, 1024, 452, then 0.
    size_t count = std::min<size_t>(1024, frames - done);
    // The first empty step still reaches vorbis_analysis_wrote with 0, which marks the end of
    // input and drains the last blocks; the next empty step, or a page marked end of stream, ends
    // the loop.
    if (count == 0) {
      if (inputEnded) break;
      inputEnded = true;
    } else {
      float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
      for (size_t i = 0; i < count; ++i) {
        // Interleaved input is split into one buffer per channel.
        for (int c = 0; c < channels; ++c) buffer[c][i] = samples[(done + i) * channels + c];
      }
    }
    vorbis_analysis_wrote(&dsp, static_cast<int>(count));
    done += count;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page)) {
          AppendPage(&out, page);
          if (ogg_page_eos(&page)) ended = true;
        }
      }
    }
  }
  while (ogg_stream_flush(&stream, &page)) AppendPage(&out, page);
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

std::string RegisterFixture(const std::string& name, std::vector<uint8_t> bytes) {
  // A deque keeps its elements in place on push_back, so each buffer handed to AddEmbeddedFile
  // stays valid for the process.
  static std::deque<std::vector<uint8_t>> kept;
  kept.push_back(std::move(bytes));
  AddEmbeddedFile(name, kept.back().data(), kept.back().size());
  return "incbin::" + name;
}
