// The cost of the effects in one game-screen frame: a big clear's sparks (one burst per block
// and the largest particle figure) with a few overlay sprites, and the cloud floor, motes and
// a long stroke trail. Prints the mean and worst frame and the live sparks; it never passes
// or fails.
#include <algorithm>
#include <chrono>
#include <cstdio>

#include "bench/support/bench_startup.h"
#include "board/board_grids.h"
#include "board/paint_stroke.h"
#include "fx/background_particles.h"
#include "fx/clouds.h"
#include "fx/entity.h"
#include "fx/overlay_sprites.h"
#include "fx/particle_shapes.h"
#include "fx/sparks.h"
#include "fx/stroke_trail.h"
#include "media/media_set.h"
#include "platform/graphics.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Figures {
  double totalMs = 0;
  double worstMs = 0;
  int frames = 0;
  int mostSparks = 0;
};

template <class Frame>
void Measure(Figures& figures, Frame frame) {
  const auto start = Clock::now();
  frame();
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  figures.totalMs += ms;
  figures.worstMs = std::max(figures.worstMs, ms);
  figures.frames++;
  figures.mostSparks = std::max(figures.mostSparks, SparkList->Count());
}

void Report(const char* name, const Figures& figures) {
  std::printf("%-36s mean %.4f ms/frame, worst %.4f ms, up to %d sparks (%d frames)\n", name,
              figures.totalMs / figures.frames, figures.worstMs, figures.mostSparks,
              figures.frames);
}

Figures BigClears() {
  Figures clears;
  for (int frame = 0; frame < 720; frame++) {
    Measure(clears, [frame] {
      if (frame % 240 == 0) {
        for (int block = 0; block < 30; block++) {
          SpawnSparkBurst(300 + 12 * block, 150 + 9 * block, 1 + block % 4);
        }
        SpawnParticleShape(18, 400, 300, 0.5f, 50, 2, 0.5f);
        SpawnRainbowEffect(10, 400, 300);
        SpawnRainbowEffect(6, 400, 300);
      }
      UpdateRainbows();
      DrawRainbows();
      UpdateSparks();
    });
  }
  return clears;
}

}  // namespace

int main() {
  StartBenchGame();

  // A clear of 30 blocks every 4 seconds: 30 bursts, the largest figure and a shockwave;
  // once drawn, once with the pictures taken away to show the objects' own cost.
  Report("sparks and sprites of big clears", BigClears());
  SparkList->Clear();
  ClearRainbows();
  ImgParticleStar1 = ImgParticleStar2 = ImgParticleStar3 = ImgParticleStar4 = nullptr;
  ImgRainbow128 = ImgRainbow128Shockwave = nullptr;
  Report("the same without drawing", BigClears());

  // The backdrop and an 80-cell stroke's trail, every frame.
  SparkList->Clear();
  InitCloudLayers();
  InitBackgroundParticles();
  StrokePathLength = 80;
  for (int c = 0; c < 80; c++) {
    StrokePathX[c] = c / 10 % 2 == 0 ? c % 10 % 8 : 7 - c % 10 % 8;
    StrokePathY[c] = c / 8;
  }
  Figures backdrop;
  for (int frame = 0; frame < 600; frame++) {
    Measure(backdrop, [] {
      DrawCloudLayers(430);
      DrawBackgroundParticles();
      BuildStrokeTrail(StrokeTrailPath());
    });
  }
  Report("clouds, motes and an 80-cell trail", backdrop);
  return 0;
}
