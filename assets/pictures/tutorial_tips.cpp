// The tutorial pictures: the three lessons of the sliding panel (hold down, with its
// painting picture beneath; paint all; the earth ring) and the three cards of the tip box,
// whose close mark sits where the box takes its close click (the top right corner).
#include <cmath>
#include <string>

#include "pictures/blocks/block_art.h"
#include "pictures/earth_globe.h"
#include "pictures/kit/exact_math.h"
#include "pictures/kit/light.h"
#include "pictures/kit/shapes.h"
#include "pictures/lettering_styles.h"
#include "pictures/picture_groups.h"
#include "pictures/pointing_hand.h"

using namespace pic;

namespace {

// The close mark's centre and size in the 256 x 128 card (the click spot, scaled back from
// the box's place and scale on screen, is x 204..237, y 13..47).
constexpr double kCloseX = 220.5, kCloseY = 30, kCloseRadius = 13;

Canvas Panel() {
  Canvas c(256, 128);
  c.Over(
      0, 0, 256, 128,
      [](float x, float y) { return Coverage(BoxDistance(x, y, 128, 64, 125, 61, 14)); },
      [](float, float y) {
        return Lerp(Colour(34, 40, 100, 235), Colour(14, 14, 50, 235), static_cast<float>(y / 128));
      });
  c.Over(
      0, 0, 256, 128,
      [](float x, float y) {
        return Coverage(std::fabs(BoxDistance(x, y, 128, 64, 123, 59, 12)) - 1.2);
      },
      [](float, float) { return Colour(150, 200, 255); });
  return c;
}

void Caption(Canvas& c, const std::string& line1, const std::string& line2, double cx, double cy,
             int width, double em = 19) {
  DrawLettering(c, line1, em, 0.9, cx, cy - 13, CreamLetters(), width);
  DrawLettering(c, line2, em, 0.9, cx, cy + 13, CreamLetters(), width);
}

// Blocks in the tutorial are the game's own, drawn at full size into the card.
void Block(Canvas& c, double cx, double cy, int colour, const BlockPose& pose = {}) {
  Canvas cell(64, 64);
  DrawBlock(cell, 0, 0, colour, 1, pose);
  c.Draw(cell, static_cast<int>(cx) - 32, static_cast<int>(cy) - 32);
}

void PaintedMark(Canvas& c, double cx, double cy) {
  c.Add(
      0, 0, 256, 128,
      [=](float x, float y) {
        const double d = BoxDistance(x, y, cx, cy, 21, 19, 6);
        return 0.55f * Coverage(std::fabs(d + 1.5) - 1.5) + (d < 0 ? 0.18f : 0.0f);
      },
      [](float, float) { return Light(0.85f, 0.95f, 1, 1); });
}

Canvas HoldDown() {
  Canvas c = Panel();
  Block(c, 52, 64, 1);
  DrawPointingHand(c, 52, 62, 1);
  Caption(c, "PRESS AND HOLD", "ON A BLOCK", 164, 64, 150);
  return c;
}

Canvas PaintPicture() {
  Canvas c = Panel();
  for (int i = 0; i < 4; ++i) Block(c, 38 + 46 * i, 50, 2);
  Block(c, 38 + 46 * 4, 50, 3);
  for (int i = 0; i < 3; ++i) PaintedMark(c, 38 + 46 * i, 50);
  // The stroke so far, a line of light through the painted blocks.
  c.Add(
      0, 0, 256, 128,
      [](float x, float y) {
        return static_cast<float>(Falloff(SegmentDistance(x, y, {38, 50}, {130, 50}), 5));
      },
      [](float, float) { return Light(1, 1, 0.8f); });
  DrawPointingHand(c, 130, 50, 1, 0.9);
  DrawLettering(c, "DRAG OVER ONE COLOUR", 17, 0.85, 128, 102, CreamLetters(), 230);
  return c;
}

Canvas PaintAll() {
  Canvas c = Panel();
  for (int row = 0; row < 2; ++row) {
    for (int col = 0; col < 2; ++col) {
      Block(c, 40 + 46 * col, 43 + 42 * row, 4);
      PaintedMark(c, 40 + 46 * col, 43 + 42 * row);
    }
  }
  Caption(c, "PAINT EVERY", "BLOCK OF IT", 178, 64, 136);
  return c;
}

Canvas EarthDome() {
  Canvas c = Panel();
  c.Draw(EarthGlobe(96, 40), 6, 16);
  Caption(c, "HIT THE TARGETS", "TO FILL THE RING", 172, 64, 140);
  return c;
}

// A tip card with its close mark.
Canvas TipCard(const std::string& line1, const std::string& line2, int colour) {
  Canvas c = Panel();
  Block(c, 36, 72, colour);
  Caption(c, line1, line2, 152, 80, 172, 17);
  DrawLettering(c, "TIP", 20, 0.9, 128, 28,
                {Colour(255, 240, 140), Colour(255, 170, 40), Colour(40, 20, 10), 2,
                 Colour(0, 0, 0, 120), Colour(0, 0, 0, 0), 0});
  c.Over(
      0, 0, 256, 128,
      [](float x, float y) {
        return Coverage(CircleDistance(x, y, kCloseX, kCloseY, kCloseRadius));
      },
      [](float, float y) {
        return Lerp(Colour(255, 120, 110), Colour(190, 30, 40),
                    static_cast<float>(Clamp01((y - 17) / 26)));
      });
  c.Over(
      0, 0, 256, 128,
      [](float x, float y) {
        const double a =
            SegmentDistance(x, y, {kCloseX - 5.5, kCloseY - 5.5}, {kCloseX + 5.5, kCloseY + 5.5});
        const double b =
            SegmentDistance(x, y, {kCloseX + 5.5, kCloseY - 5.5}, {kCloseX - 5.5, kCloseY + 5.5});
        return Coverage(std::min(a, b) - 2.2);
      },
      [](float, float) { return Colour(255, 255, 255); });
  c.Over(
      0, 0, 256, 128,
      [](float x, float y) {
        return Coverage(std::fabs(CircleDistance(x, y, kCloseX, kCloseY, kCloseRadius)) - 0.9);
      },
      [](float, float) { return Colour(255, 230, 230); });
  return c;
}

}  // namespace

void MakeTutorialTips(PictureSet& set) {
  set.Add("gfx/tutorial/tip_hold_down.png", HoldDown(), PngType::kRgba);
  set.Add("gfx/tutorial/tip_paint_all.png", PaintAll(), PngType::kRgba);
  set.Add("gfx/tutorial/tip_paint_pic.png", PaintPicture(), PngType::kRgba);
  set.Add("gfx/tutorial/tip_earth_dome.png", EarthDome(), PngType::kRgba);
  set.Add("gfx/tutorial/tip_1.png", TipCard("MATCH THE TARGET", "COLOUR AND SIZE", 1),
          PngType::kRgba);
  set.Add("gfx/tutorial/tip_2.png", TipCard("HIT TARGETS IN A", "ROW FOR SPECIALS", 5),
          PngType::kRgba);
  set.Add("gfx/tutorial/tip_3.png", TipCard("PAINT A RECTANGLE", "FOR A BONUS", 3), PngType::kRgba);
}
