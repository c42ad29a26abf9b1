// The arena frames drawn behind the board: a glassy panel under the 8 x 10 cells and a
// column at its left housing the ring meter, the two target blocks and the combo counter;
// seven trims for the levels' looks. Also the unused two-row band behind the board.
#include <algorithm>
#include <cmath>
#include <string>

#include "pictures/kit/exact_math.h"
#include "pictures/kit/light.h"
#include "pictures/kit/shapes.h"
#include "pictures/night_sky.h"
#include "pictures/picture_groups.h"

using namespace pic;

namespace {

// Places in the frame (its top left is 120 + 288 = 404 - 288 left of the board's centre).
constexpr double kBoardLeft = 168, kBoardTop = 8, kBoardWidth = 368, kBoardHeight = 420;
constexpr double kMeterX = 87, kMeterY = 91;

struct Trim {
  Rgba light, dark, glass;
};

double BoardPanel(double x, double y) {
  return BoxDistance(x, y, kBoardLeft + kBoardWidth / 2, kBoardTop + kBoardHeight / 2,
                     kBoardWidth / 2 + 8, kBoardHeight / 2 + 8, 16);
}

double SidePanel(double x, double y) {
  const double meter = CircleDistance(x, y, kMeterX, kMeterY, 74);
  const double column = BoxDistance(x, y, 118, 290, 52, 132, 22);
  return std::min(meter, column);
}

double Sockets(double x, double y) {
  const double current = BoxDistance(x, y, 121, 200, 31, 29, 10);
  const double next = BoxDistance(x, y, 126, 292, 25, 23, 9);
  const double combo = BoxDistance(x, y, 132, 377, 34, 15, 15);
  return std::min({current, next, combo});
}

Canvas Frame(const Trim& trim) {
  Canvas c(576, 512);
  // The drop shadow of the whole frame.
  c.Over(
      0, 0, 576, 512,
      [](float x, float y) {
        return 0.4f * SoftCoverage(std::min(BoardPanel(x - 4, y - 6), SidePanel(x - 4, y - 6)), 10);
      },
      [](float, float) { return Colour(0, 0, 10); });
  // The glass under the cells, with a faint checker of cells.
  c.Over(
      0, 0, 576, 512,
      [](float x, float y) { return Coverage(std::min(BoardPanel(x, y), SidePanel(x, y))); },
      [&](float x, float y) {
        Rgba glass = Lerp(trim.glass, Scaled(trim.glass, 0.55f), static_cast<float>(y / 512));
        const int col = static_cast<int>(std::floor((x - kBoardLeft) / 46));
        const int row = static_cast<int>(std::floor((y - kBoardTop) / 42));
        if (x >= kBoardLeft && x < kBoardLeft + kBoardWidth && y >= kBoardTop &&
            y < kBoardTop + kBoardHeight && (col + row) % 2 == 0) {
          glass = Lerp(glass, Colour(255, 255, 255), 0.05f);
        }
        return Scaled(glass, 0.72f);
      });
  // The sockets for the targets and the counter, darker wells.
  c.Over(
      0, 0, 576, 512, [](float x, float y) { return 0.7f * Coverage(Sockets(x, y)); },
      [](float, float) { return Colour(4, 4, 20); });
  c.Over(
      0, 0, 576, 512, [](float x, float y) { return Coverage(std::fabs(Sockets(x, y)) - 0.8); },
      [&](float, float) { return trim.light; });
  // The metal trim round the outline of the whole frame, lit from the top left.
  c.Over(
      0, 0, 576, 512,
      [](float x, float y) {
        const double d = std::min(BoardPanel(x, y), SidePanel(x, y));
        return Coverage(std::fabs(d + 2.5) - 3);
      },
      [&](float x, float y) {
        const double lit = Clamp01(1 - (x + y) / 900.0);
        const double band = 0.5 + 0.5 * Cos((x - y) / 40.0);
        return Lerp(trim.dark, trim.light, static_cast<float>(lit * 0.7 + band * 0.3));
      });
  // The meter's socket ring, which its bezel sits in.
  c.Over(
      0, 0, 576, 512,
      [](float x, float y) {
        return Coverage(std::fabs(CircleDistance(x, y, kMeterX, kMeterY, 67)) - 2);
      },
      [&](float, float) { return trim.light; });
  return c;
}

}  // namespace

void MakeArenaFrames(PictureSet& set) {
  const Trim trims[7] = {
      {Colour(200, 220, 255), Colour(50, 70, 130), Colour(20, 30, 70)},   // silver blue
      {Colour(230, 190, 255), Colour(90, 40, 140), Colour(34, 18, 66)},   // violet
      {Colour(255, 225, 150), Colour(140, 90, 30), Colour(40, 26, 50)},   // gold
      {Colour(170, 255, 240), Colour(20, 110, 120), Colour(10, 40, 60)},  // teal
      {Colour(255, 190, 215), Colour(140, 40, 90), Colour(46, 16, 50)},   // rose
      {Colour(190, 255, 190), Colour(30, 120, 60), Colour(12, 40, 36)},   // emerald
      {Colour(255, 250, 215), Colour(200, 140, 40), Colour(50, 30, 80)},  // the final level
  };
  for (int i = 0; i < 7; ++i) {
    set.Add("gfx/arena_frame_" + std::to_string(i + 1) + ".png", Frame(trims[i]), PngType::kRgba);
  }
  Canvas band = NightSky(376, 84,
                         {Colour(10, 12, 40), Colour(20, 24, 60), Colour(30, 30, 80),
                          Colour(40, 30, 90), 0.2f, 80, 0, 51});
  set.Add("gfx/ArenaBackLayer.png", band, PngType::kRgb);
}
