// Platform figures: sprite draws per 60 Hz frame with the software and the accelerated
// renderer, PNG decode time of a block strip, and whole-file Ogg decode speed.
// Run under a display: xvfb-run -a build/default/bench/platform_bench
#include <png.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "platform/graphics.h"
#include "platform/images.h"
#include "platform/internal/ogg_decode.h"
#include "platform/internal/png_decode.h"
#include "platform/renderer_choice.h"
#include "platform/system.h"
#include "tests/support/fixture_media.h"

namespace {

using Clock = std::chrono::steady_clock;

// Elapsed wall time in fractional milliseconds, so the averages below keep sub-millisecond
// precision.
double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A soft round spark, bright on black, as the effects draw them.
std::vector<uint8_t> SparkPixels(int size) {
  // Alpha falls linearly from the centre to the edge: with size 64, pixel (32,32) has d = 0 and
  // alpha 255, while pixel (0,32) has d = 1 and alpha 0. Red stays 255, green rises with x and
  // blue with y.
  std::vector<uint8_t> pixels;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      double d = std::hypot(x - size / 2.0, y - size / 2.0) / (size / 2.0);
      auto a = static_cast<uint8_t>(std::max(0.0, 1.0 - d) * 255);
      pixels.insert(pixels.end(),
                    {255, static_cast<uint8_t>(128 + x), static_cast<uint8_t>(y * 4), a});
    }
  }
  return pixels;
}

// Milliseconds for one frame of `draws` sprites, rotated, scaled, filtered and additive.
double FrameMs(TImage* sprite, int draws, int frames) {
  // Each timed frame includes the clear and the present, so the per-frame average also holds the
  // renderer's fixed cost.
  auto start = Clock::now();
  for (int f = 0; f < frames; ++f) {
    SetClearColor(0, 0, 40);
    ClearScreen();
    SetBlendMode(kBlendLight);
    SetAlpha(0.8f);
    for (int i = 0; i < draws; ++i) {
      // Rotation, scale and position all vary with the sprite index (and rotation also with the
      // frame), so no two draws in a frame share a transform. Positions span x 40..759 and y
      // 40..559, inside the 800 x 600 window.
      SetRotation(static_cast<float>((i * 37 + f * 3) % 360));
      SetScale(0.75f + (i % 5) * 0.2f, 0.75f + (i % 3) * 0.25f);
      DrawImage(sprite, static_cast<float>(40 + (i * 53) % 720),
                static_cast<float>(40 + (i * 29) % 520));
    }
    PresentFrame(0);
  }
  return MsSince(start) / frames;
}

// Frames a second that PresentFrame(-1) holds with a light load.
double PacedRate(TImage* sprite) {
  // The rate is frames over elapsed time: for example, 120 frames in 2000 ms gives 60.0.
  const int frames = 120;
  auto start = Clock::now();
  for (int f = 0; f < frames; ++f) {
    ClearScreen();
    DrawImage(sprite, 400, 300);
    PresentFrame(-1);
  }
  return frames * 1000.0 / MsSince(start);
}

void BenchRenderer(const char* driver, bool vsync, TImage* sprite) {
  ChooseRenderer(driver, vsync);
  // A renderer that fails to open is reported and skipped, and the other runs still go on.
  if (!OpenGraphics(800, 600, 0, 60, 0)) {
    std::printf("%-10s renderer: cannot open\n", driver);
    return;
  }
  FrameMs(sprite, 100, 10);  // warm up: textures are made on first use
  // With vsync the only figure is the paced rate, because drawing costs would be hidden behind the
  // waits.
  if (vsync) {
    std::printf("%-10s renderer (%s) with vsync asked for: paced to %.1f frames a second\n", driver,
                RendererName().c_str(), PacedRate(sprite));
    return;
  }
  double empty = FrameMs(sprite, 0, 60);
  double hundred = FrameMs(sprite, 100, 30);
  double thousand = FrameMs(sprite, 1000, 10);
  // Subtracting the empty frame leaves only the sprite cost: empty 1 ms and 1000 sprites 11 ms
  // give 0.01 ms, or 10 us a sprite. The budget is 16.67 - 1 = 15.67 ms, which fits about 1566
  // sprites. A zero or negative per-sprite cost prints 0 instead of dividing.
  double perDraw = (thousand - empty) / 1000;
  double budget = 1000.0 / 60 - empty;
  std::printf(
      "%-10s renderer (%s): frame without sprites %.2f ms, 100 sprites %.2f ms, 1000 sprites "
      "%.2f ms -> %.1f us a sprite, about %d sprites a frame at 60 Hz\n",
      driver, RendererName().c_str(), empty, hundred, thousand, perDraw * 1000,
      perDraw > 0 ? static_cast<int>(budget / perDraw) : 0);
}

void BenchPng() {
  std::vector<uint8_t> pixels;
  // The strip is 1920 x 320, so it cuts into 30 x 5 = 150 tiles of 64 x 64, matching the 150
  // frames asked for below.
  for (int y = 0; y < 320; ++y) {
    for (int x = 0; x < 1920; ++x) {
      double glow = 0.5 + 0.5 * std::sin(x * 0.1) * std::cos(y * 0.1);
      pixels.insert(pixels.end(),
                    {static_cast<uint8_t>(glow * 255), static_cast<uint8_t>(x % 64 * 4),
                     static_cast<uint8_t>(y % 64 * 4), static_cast<uint8_t>(glow * 200 + 55)});
    }
  }
  std::vector<uint8_t> file = EncodeRgba(1920, 320, pixels);
  std::string url = RegisterFixture("bench/strip.png", file);
  const int runs = 20;
  auto start = Clock::now();
  for (int i = 0; i < runs; ++i) {
    DecodedPicture picture;
    DecodePng(file.data(), file.size(), &picture);
  }
  double decode = MsSince(start) / runs;
  start = Clock::now();
  // This timing includes the same PNG decode as above, so the difference from the decode figure is
  // the cost of cutting the strip into frames.
  for (int i = 0; i < runs; ++i) LoadImageFrames(url, 64, 64, 0, 150, 2);
  double load = MsSince(start) / runs;
  std::printf(
      "PNG 1920 x 320 RGBA (%zu KB): decode %.1f ms, decode and cut into 150 frames %.1f ms\n",
      file.size() / 1024, decode, load);
}

void BenchOgg() {
  const int rate = 44100;
  const double seconds = 30;
  std::vector<float> samples;
  // Thirty seconds at 44,100 Hz gives 1,323,000 sample frames, each one left and one right value.
  // The chord peaks near 2.0, and after the 0.25 factor and an envelope of at most 1.0 it stays
  // within 0.5.
  for (int i = 0; i < rate * seconds; ++i) {
    double t = static_cast<double>(i) / rate;
    double chord = std::sin(2 * std::numbers::pi * 220 * t) +
                   0.6 * std::sin(2 * std::numbers::pi * 277.2 * t) +
                   0.4 * std::sin(2 * std::numbers::pi * 329.6 * t * (1 + 0.002 * std::sin(t)));
    float v = static_cast<float>(0.25 * chord * (0.6 + 0.4 * std::sin(t * 3)));
    samples.insert(samples.end(), {v, v * 0.9f});
  }
  std::vector<uint8_t> file = EncodeOgg(rate, 2, samples);
  const int runs = 3;
  auto start = Clock::now();
  for (int i = 0; i < runs; ++i) {
    DecodedSound sound;
    DecodeOgg(file.data(), file.size(), &sound);
  }
  double ms = MsSince(start) / runs;
  // The real-time factor is audio length over decode time: 30 s decoded in 300 ms gives 100 x.
  std::printf(
      "Ogg Vorbis %.0f s stereo 44,100 Hz (%zu KB): decoded whole in %.0f ms, %.0f x real time\n",
      seconds, file.size() / 1024, ms, seconds * 1000 / ms);
}

}  // namespace

int main() {
  InitPlatformModules();
  SetAppTitle("platform bench");
  std::string spark = RegisterFixture("bench/spark.png", EncodeRgba(64, 64, SparkPixels(64)));
  TImage* sprite = LoadImage(spark, 2);
  // Unpaced first: the figure is what one frame's drawing costs, not what pacing allows.
  for (bool vsync : {false, true}) {
    BenchRenderer("software", vsync, sprite);
    BenchRenderer("opengl", vsync, sprite);
  }
  BenchPng();
  BenchOgg();
  EndProgram(0);
}
