// The cost of one game-screen frame on a full board: the board's logic (stroke, cursor,
// falling, fly-off, board effects, row sweep) and its drawing, made real by presenting the
// frame, at rest and in the frames after a clear, beside the cost of presenting an empty
// frame. Prints figures; it never passes or fails.
#include <chrono>
#include <cstdio>

#include "bench/support/bench_startup.h"
#include "board/board_drawing.h"
#include "board/board_grids.h"
#include "board/fly_off.h"
#include "board/gravity.h"
#include "board/level_files.h"
#include "board/mouse_input.h"
#include "board/paint_stroke.h"
#include "board/row_sweep.h"
#include "board/score.h"
#include "board/screen_fx.h"
#include "platform/graphics.h"
#include "platform/test_mode.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Cost {
  double logicMs = 0;
  double drawMs = 0;
};

double Since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// One frame of the board's share of the game screen; the draws are carried out when the
// frame is presented.
Cost BoardFrame() {
  Cost cost;
  const auto start = Clock::now();
  UpdatePaintStroke();
  UpdateCursorCell();
  UpdateFalling();
  UpdateFlyOff();
  UpdateScreenFx();
  UpdateRowSweep();
  const auto logicEnd = Clock::now();
  SetClearColor(0, 0, 0);
  ClearScreen();
  DrawBoard(BoardX + ShakeX, BoardY + ShakeY, BoardAlpha);
  if (FlyOffActive == 1) DrawFlyOff(BoardX, BoardY);
  PresentFrame(0);
  cost.logicMs = std::chrono::duration<double, std::milli>(logicEnd - start).count();
  cost.drawMs = Since(logicEnd);
  return cost;
}

void Report(const char* name, int frames, const Cost& total) {
  std::printf("%-34s logic %.4f ms/frame, draw and present %.4f ms/frame (%d frames)\n", name,
              total.logicMs / frames, total.drawMs / frames, frames);
}

// The same frame with nothing drawn on the board: what presenting alone costs.
double EmptyFrameMs(int frames) {
  const auto start = Clock::now();
  for (int i = 0; i < frames; i++) {
    SetClearColor(0, 0, 0);
    ClearScreen();
    PresentFrame(0);
  }
  return Since(start) / frames;
}

Cost RunFrames(int frames) {
  Cost total;
  for (int i = 0; i < frames; i++) {
    const Cost cost = BoardFrame();
    total.logicMs += cost.logicMs;
    total.drawMs += cost.drawMs;
  }
  return total;
}

// Paints and releases the 2 x 2 square of level 1 at columns 6..7, rows 2..3, one stroke
// update per cell as the game screen would see it.
Cost ClearSquare() {
  Cost total;
  const int cells[][2] = {{6, 2}, {7, 2}, {7, 3}, {6, 3}, {6, 3}};
  for (int i = 0; i < 5; i++) {
    testmode::MoveMouse(BoardX + 46 * cells[i][0] + 23, BoardY + 42 * cells[i][1] + 21);
    testmode::SetMouseButton(1, i < 4);
    UpdateCursorCell();
    const Cost cost = BoardFrame();
    total.logicMs += cost.logicMs;
    total.drawMs += cost.drawMs;
  }
  return total;
}

}  // namespace

int main() {
  StartBenchGame();
  NewBoard();
  ResetFallState();
  LoadLevelFile(1);
  StartScreenFx(1);
  ResetMouseInput();

  const int frames = 2000;
  std::printf("%-34s present %.4f ms/frame\n", "empty frame", EmptyFrameMs(frames));
  Report("full board at rest", frames, RunFrames(frames));

  const int clears = 50;
  Cost clearing;
  for (int i = 0; i < clears; i++) {
    LoadLevelFile(1);
    ResetFallState();
    const Cost stroke = ClearSquare();
    const Cost after = RunFrames(115);  // the blocks fall and land, the fly-off rises
    clearing.logicMs += stroke.logicMs + after.logicMs;
    clearing.drawMs += stroke.drawMs + after.drawMs;
  }
  Report("stroke, clear and the fall after", clears * 120, clearing);
  std::printf("points scored by the %d clears: %lld\n", clears, static_cast<long long>(Score));
  return 0;
}
