// The block strips. Idle sheets: 30 x 5 cells of 64 x 64; row 0 is the idle loop (played
// back and forth, frame 0 at rest), rows 1 to 4 the one-shot flashes (landing or press,
// hover or paint, a step along the row, a step along the column), each ending on the rest
// pose. Special sheets: one row, a 29-frame charge loop (the 30th cell repeats frame 0).
#include <string>

#include "pictures/blocks/block_art.h"
#include "pictures/kit/exact_math.h"
#include "pictures/picture_groups.h"

using namespace pic;

namespace {

BlockPose IdlePose(int k) {
  BlockPose pose;
  // Played back and forth: the emblem breathes, and a faint shine waits a moment at rest,
  // then crosses the body and comes back.
  const double t = k / 29.0;
  pose.emblem_glow = 0.22 * t * t;
  if (k >= 8) pose.glint = (k - 8) / 21.0;
  return pose;
}

BlockPose LandingPose(int k) {
  const double t = (k + 1) / 30.0;
  BlockPose pose;
  const double squash = 0.13 * Exp(-3 * t) * Cos(3 * kPi * t) * (1 - t);
  pose.scale_y = 1 - squash;
  pose.scale_x = 1 + squash * 0.6;
  pose.flash = 0.5 * (1 - t) * (1 - t);
  return pose;
}

BlockPose HoverPose(int k) {
  const double t = (k + 1) / 30.0;
  BlockPose pose;
  pose.ring = 4 + 30 * t;
  pose.ring_strength = 0.7 * (1 - t);
  pose.emblem_glow = 0.9 * (1 - t) * (1 - t);
  return pose;
}

BlockPose StepPose(int k, bool along_row) {
  const double t = (k + 1) / 15.0;
  BlockPose pose;
  const double stretch = 0.12 * Sin(kPi * t);
  (along_row ? pose.scale_x : pose.scale_y) = 1 + stretch;
  (along_row ? pose.scale_y : pose.scale_x) = 1 - stretch * 0.5;
  (along_row ? pose.sweep_x : pose.sweep_y) = t;
  pose.sweep_strength = 0.6 * (1 - t);
  return pose;
}

Canvas IdleSheet(int colour, int finish) {
  Canvas c(1920, 320);
  for (int k = 0; k < 30; ++k) {
    DrawBlock(c, 64 * k, 0, colour, finish, IdlePose(k));
    DrawBlock(c, 64 * k, 64, colour, finish, LandingPose(k));
    DrawBlock(c, 64 * k, 128, colour, finish, HoverPose(k));
    // Rows 3 and 4 use their first 15 cells; the rest stay at rest.
    DrawBlock(c, 64 * k, 192, colour, finish, k < 15 ? StepPose(k, true) : BlockPose{});
    DrawBlock(c, 64 * k, 256, colour, finish, k < 15 ? StepPose(k, false) : BlockPose{});
  }
  return c;
}

Canvas SpecialSheet(int colour, int finish) {
  Canvas c(1920, 64);
  for (int k = 0; k < 30; ++k) {
    BlockPose pose;
    pose.charge = (k % 29) / 29.0;
    DrawBlock(c, 64 * k, 0, colour, finish, pose);
  }
  return c;
}

}  // namespace

void MakeBlockStrips(PictureSet& set) {
  for (int finish = 1; finish <= 3; ++finish) {
    const std::string folder = "gfx/blocks/Set" + std::to_string(finish) + "/block";
    for (int colour = 1; colour <= 5; ++colour) {
      set.Add(folder + std::to_string(colour) + "Idle.png", IdleSheet(colour, finish),
              PngType::kRgba);
    }
  }
  for (int finish = 1; finish <= 3; ++finish) {
    const std::string folder = "gfx/blocks/Set" + std::to_string(finish) + "/block";
    for (int colour = 1; colour <= 5; ++colour) {
      set.Add(folder + std::to_string(colour) + "special.png", SpecialSheet(colour, finish),
              PngType::kRgba);
    }
  }
}
