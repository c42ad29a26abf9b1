// Small pictures and sounds made in memory by tests, and their registration as embedded
// files so the loaders can open them through "incbin::".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A PNG of the given libpng colour type and bit depth; rows are the packed pixel bytes
// top first (16-bit samples big-endian, as PNG stores them). A palette is RGB triples.
// Interlaced: stored in the seven passes of Adam7.
std::vector<uint8_t> EncodePng(int width, int height, int colourType, int bitDepth,
                               const std::vector<uint8_t>& pixels,
                               const std::vector<uint8_t>& palette = {}, bool interlaced = false);
// An 8-bit RGB (3 bytes a pixel) or RGBA (4 bytes) PNG.
std::vector<uint8_t> EncodeRgb(int width, int height, const std::vector<uint8_t>& pixels);
std::vector<uint8_t> EncodeRgba(int width, int height, const std::vector<uint8_t>& pixels);
// A 16-bit PCM WAV file of interleaved samples.
std::vector<uint8_t> EncodeWav(int rate, int channels, const std::vector<int16_t>& samples);
// An Ogg Vorbis file of interleaved float samples in -1..1.
std::vector<uint8_t> EncodeOgg(int rate, int channels, const std::vector<float>& samples);

// Registers the bytes under the name (kept alive for the process); returns "incbin::" + name.
std::string RegisterFixture(const std::string& name, std::vector<uint8_t> bytes);
