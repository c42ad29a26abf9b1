// Small stand-in pictures for the drawing tests, so the draw log shows which picture a
// display drew where.
#pragma once

#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/images.h"
#include "platform/test_mode.h"
#include "tests/support/fixture_media.h"

// A 4 x 4 white picture under its own name; the first call opens the test window.
inline TImage* TestPicture(const std::string& name) {
  static bool windowOpen = false;
  if (!windowOpen) {
    OpenGraphics(800, 600, 0, 60, 0);
    windowOpen = true;
  }
  const std::vector<uint8_t> pixels(4 * 4 * 4, 255);
  return LoadImage(RegisterFixture(name + ".png", EncodeRgba(4, 4, pixels)), kImageFiltered);
}

// The images drawn since the log was cleared, of one picture only.
inline std::vector<testmode::DrawRecord> DrawsOf(const TImage* image) {
  std::vector<testmode::DrawRecord> draws;
  for (const testmode::DrawRecord& draw : testmode::DrawLog()) {
    if (draw.kind == testmode::DrawKind::kImage && draw.image == image) draws.push_back(draw);
  }
  return draws;
}

inline void StartDrawLog() {
  testmode::SetDrawLog(true);
  testmode::ClearDrawLog();
}
