// Writes the seed corpus of every fuzz target from the generated media set: small pictures as
// they are and one of them in the other PNG pixel formats, sounds and music cut short (but
// still well formed) so each run stays quick, save files of every length, and server replies
// as the news fetch would get them.
// Usage: fuzz_seed_corpora <media folder> <output folder>
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "platform/internal/png_decode.h"
#include "platform/internal/stream_types.h"
#include "platform/streams.h"
#include "player/save_records.h"

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

namespace {

// A picture above this size would slow every run down; most of the set is below it.
constexpr uintmax_t kLargestPicture = 8 * 1024;
// The picture whose pixels are written again in every PNG pixel format.
constexpr const char* kFormatsPicture = "gfx/trailparticle.png";
// How much sound a WAV seed keeps, and roughly how much of each Ogg file.
constexpr uint32_t kWavDataBytes = 2048;
constexpr size_t kOggBytes = 8 * 1024;
// The profiles file holds this many slots.
constexpr int kProfileSlots = 5;

class BytesWriter : public TStream {
 public:
  int Read(void*, int) override { return 0; }
  void Write(const void* data, int size) override {
    const auto* bytes = static_cast<const uint8_t*>(data);
    bytes_.insert(bytes_.end(), bytes, bytes + size);
  }
  bool AtEnd() override { return true; }
  const Bytes& bytes() const { return bytes_; }

 private:
  Bytes bytes_;
};

Bytes ReadWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteSeed(const fs::path& folder, const std::string& name, const Bytes& bytes) {
  fs::create_directories(folder);
  std::ofstream(folder / name, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

uint32_t ReadLe32(const Bytes& bytes, size_t at) {
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
         static_cast<uint32_t>(bytes[at + 3]) << 24;
}

void WriteLe32(Bytes* bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) (*bytes)[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// The file up to and with the first kWavDataBytes of its sound data, the chunk and RIFF sizes
// set to match; the file as it is when it has no data chunk where expected.
Bytes ShortWav(const Bytes& wav) {
  size_t at = 12;  // past "RIFF", the size and "WAVE"
  while (at + 8 <= wav.size()) {
    const uint32_t size = ReadLe32(wav, at + 4);
    if (wav[at] == 'd' && wav[at + 1] == 'a' && wav[at + 2] == 't' && wav[at + 3] == 'a') {
      const uint32_t kept = std::min<uint32_t>(size, kWavDataBytes);
      Bytes cut(wav.begin(), wav.begin() + std::min(wav.size(), at + 8 + kept));
      WriteLe32(&cut, at + 4, kept);
      WriteLe32(&cut, 4, static_cast<uint32_t>(cut.size() - 8));
      return cut;
    }
    at += 8 + size + (size & 1);
  }
  return wav;
}

// Whole Ogg pages from the start until about kOggBytes: the headers and the first sound.
Bytes ShortOgg(const Bytes& ogg) {
  size_t end = 0;
  while (end < kOggBytes && end + 27 <= ogg.size()) {
    const size_t segments = ogg[end + 26];
    if (end + 27 + segments > ogg.size()) break;
    size_t page = 27 + segments;
    for (size_t i = 0; i < segments; ++i) page += ogg[end + 27 + i];
    if (end + page > ogg.size()) break;
    end += page;
  }
  return Bytes(ogg.begin(), ogg.begin() + end);
}

void AppendToBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* bytes = static_cast<Bytes*>(png_get_io_ptr(png));
  bytes->insert(bytes->end(), data, data + length);
}

struct PngFormat {
  const char* name;
  int colourType;
  int bitDepth;
  bool interlaced;
  bool transparentColour;
};

// The RGBA pixels as a PNG of the given format: grey from the red channel, a palette from
// the first colours met, as many as the depth holds (index 0 for any other), samples scaled to the
// bit depth.
Bytes EncodePng(const DecodedPicture& picture, const PngFormat& format) {
  Bytes bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return Bytes();
  }
  png_set_write_fn(png, &bytes, AppendToBytes, nullptr);
  png_set_IHDR(png, info, picture.width, picture.height, format.bitDepth, format.colourType,
               format.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  const int maxSample = (1 << format.bitDepth) - 1;
  std::vector<png_color> palette;
  std::vector<std::vector<uint16_t>> samples(picture.height);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const uint8_t* rgba = &picture.rgba[(static_cast<size_t>(y) * picture.width + x) * 4];
      auto scaled = [&](int i) { return static_cast<uint16_t>(rgba[i] * maxSample / 255); };
      switch (format.colourType) {
        case PNG_COLOR_TYPE_GRAY:
          samples[y].push_back(scaled(0));
          break;
        case PNG_COLOR_TYPE_GRAY_ALPHA:
          samples[y].insert(samples[y].end(), {scaled(0), scaled(3)});
          break;
        case PNG_COLOR_TYPE_PALETTE: {
          const png_color colour{rgba[0], rgba[1], rgba[2]};
          size_t index = 0;
          while (index < palette.size() &&
                 (palette[index].red != colour.red || palette[index].green != colour.green ||
                  palette[index].blue != colour.blue)) {
            ++index;
          }
          if (index == palette.size() && index <= static_cast<size_t>(maxSample)) {
            palette.push_back(colour);
          }
          samples[y].push_back(static_cast<uint16_t>(index < palette.size() ? index : 0));
          break;
        }
        case PNG_COLOR_TYPE_RGB:
          samples[y].insert(samples[y].end(), {scaled(0), scaled(1), scaled(2)});
          break;
        default:
          samples[y].insert(samples[y].end(), {scaled(0), scaled(1), scaled(2), scaled(3)});
      }
    }
  }
  if (format.colourType == PNG_COLOR_TYPE_PALETTE) {
    png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
  }
  if (format.transparentColour) {
    png_byte alpha = 0;
    png_color_16 colour{};
    png_set_tRNS(png, info, &alpha, 1, &colour);
  }
  png_write_info(png, info);
  // Rows packed as the format stores them: samples of 1, 2 or 4 bits share a byte, 16-bit
  // samples take two bytes, most significant first.
  std::vector<Bytes> rows(picture.height);
  std::vector<png_bytep> rowPointers;
  for (int y = 0; y < picture.height; ++y) {
    int bits = 0;
    for (uint16_t sample : samples[y]) {
      if (format.bitDepth == 16) {
        rows[y].insert(rows[y].end(),
                       {static_cast<uint8_t>(sample >> 8), static_cast<uint8_t>(sample)});
        continue;
      }
      if (bits % 8 == 0) rows[y].push_back(0);
      rows[y].back() |= static_cast<uint8_t>(sample << (8 - format.bitDepth - bits % 8));
      bits += format.bitDepth;
    }
    rowPointers.push_back(rows[y].data());
  }
  png_write_image(png, rowPointers.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

void WritePngFormatSeeds(const fs::path& media, const fs::path& out) {
  const Bytes original = ReadWhole(media / kFormatsPicture);
  DecodedPicture picture;
  if (!DecodePng(original.data(), original.size(), &picture)) return;
  const PngFormat formats[] = {
      {"grey1", PNG_COLOR_TYPE_GRAY, 1, false, false},
      {"grey4_transparent", PNG_COLOR_TYPE_GRAY, 4, false, true},
      {"grey8_interlaced", PNG_COLOR_TYPE_GRAY, 8, true, false},
      {"grey_alpha16", PNG_COLOR_TYPE_GRAY_ALPHA, 16, false, false},
      {"palette2", PNG_COLOR_TYPE_PALETTE, 2, false, false},
      {"palette8_transparent", PNG_COLOR_TYPE_PALETTE, 8, true, true},
      {"rgb16_transparent", PNG_COLOR_TYPE_RGB, 16, false, true},
      {"rgba16_interlaced", PNG_COLOR_TYPE_RGB_ALPHA, 16, true, false},
  };
  for (const PngFormat& format : formats) {
    WriteSeed(out / "png_fuzz", std::string("format_") + format.name + ".png",
              EncodePng(picture, format));
  }
}

void WriteMediaSeeds(const fs::path& media, const fs::path& out) {
  for (const auto& entry : fs::recursive_directory_iterator(media)) {
    if (!entry.is_regular_file()) continue;
    const fs::path& path = entry.path();
    std::string name = fs::relative(path, media).string();
    for (char& c : name) c = c == '/' ? '_' : c;
    if (path.extension() == ".png" && entry.file_size() <= kLargestPicture) {
      WriteSeed(out / "png_fuzz", name, ReadWhole(path));
    } else if (path.extension() == ".wav") {
      WriteSeed(out / "wav_fuzz", name, ShortWav(ReadWhole(path)));
    } else if (path.extension() == ".ogg") {
      const Bytes cut = ShortOgg(ReadWhole(path));
      WriteSeed(out / "ogg_fuzz", name, cut);
      WriteSeed(out / "wav_fuzz", name, cut);  // the sound loader takes Ogg too
    }
  }
}

// Each file whole and cut at every length, so the readers meet every place a file can end.
void WriteEveryLength(const fs::path& folder, const std::string& name, const Bytes& bytes) {
  for (size_t length = 0; length <= bytes.size(); ++length) {
    WriteSeed(folder, name + "." + std::to_string(length),
              Bytes(bytes.begin(), bytes.begin() + length));
  }
}

void WriteSaveSeeds(const fs::path& out) {
  const fs::path folder = out / "save_files_fuzz";
  BytesWriter profiles;
  const ProfileRecord slots[kProfileSlots] = {
      {u"ANNA", 12, 48150.0},
      {u"", 0, 0.0},
      {u"\u00C9LO\u20AC", 99, 1e300},
      {u"MAX", -1, -5.0},
      {u"Z", 1, std::numeric_limits<double>::infinity()},
  };
  for (const ProfileRecord& slot : slots) WriteProfileRecord(&profiles, slot);
  WriteEveryLength(folder, "profiles", profiles.bytes());

  BytesWriter progress;
  WriteProgressRecord(&progress, {7.0, 123456.0});
  WriteEveryLength(folder, "progress", progress.bytes());

  BytesWriter highScore;
  WriteLong(&highScore, 987654321);
  WriteEveryLength(folder, "highscore", highScore.bytes());
}

void WriteHttpSeeds(const fs::path& out) {
  static const char kWithZeroByte[] = "HTTP/1.0 200 OK\r\n\r\nnews_line3=a\0b]";
  const std::string replies[] = {
      "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\n[game_released_flag=true]"
      "[news_headline=Big day][news_line1=One][news_line2=Two][news_line3=Three]\r\n",
      "HTTP/1.0 200 OK\n\n[game_released_flag=false][news_headline=Soon]\n",
      "HTTP/1.0 404 Not Found\r\n\r\nnothing here",
      "HTTP/1.0 200 OK\r\n\r\nnews_line1]x]news_line2%41%4",
      std::string(kWithZeroByte, sizeof kWithZeroByte - 1),
      "",
  };
  int index = 0;
  for (const std::string& reply : replies) {
    WriteSeed(out / "http_response_fuzz", "reply" + std::to_string(index++),
              Bytes(reply.begin(), reply.end()));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <media folder> <output folder>\n", argv[0]);
    return 2;
  }
  const fs::path out = argv[2];
  fs::remove_all(out);
  WriteMediaSeeds(argv[1], out);
  WritePngFormatSeeds(argv[1], out);
  WriteSaveSeeds(out);
  WriteHttpSeeds(out);
  return 0;
}
