/*
 * Draws every board cell from the shared grids, bottom row first, then steps the ripple pulse and
 * the cell animations once so the next frame shows them moved on. DrawCell also advances its own
 * cell's wave as it draws, so each cell's wave moves exactly once per DrawBoard call.
 */
#include "board/board_drawing.h"

#include "board/block_look.h"
#include "board/cell_anim.h"
#include "board/ripple.h"
#include "media/media_set.h"
#include "platform/clock_random.h"
#include "platform/graphics.h"

namespace {

void DrawCell(Float x, Float y, Float alpha, Int c, Int r) {
  SetBlendMode(kBlendAlpha);
  SetAlpha(alpha);
  // Weight falls from 6 at WaveDist 0 to 0 at 6 and beyond; for example a distance of 2 gives a
  // weight of 4.
  Float weight = 6 - WaveDist[c][r];
  if (weight < 0) weight = 0;
  const Float dx = WaveFade * WavePulse * WaveDX[c][r] * 50 * WaveAmp[c][r] * weight;
  const Float dy = WaveFade * WavePulse * WaveDY[c][r] * 50 * WaveAmp[c][r] * weight;
  // The offsets above use the wave state before this advance, while the scale below reads the
  // phase after it.
  AdvanceCellWave(c, r);
  SetRotation(0);
  const Float amp = WaveAmp[c][r];
  const Float scale = (1 - WaveFade * amp) + amp * static_cast<Float>(SinDegrees(WavePhase[c][r])) +
                      WaveFade * amp * weight / 6;
  SetScale(scale, scale);
  const Float centreX = x + static_cast<Float>(CellWidth * c + CellCentreX);
  const Float centreY = y + static_cast<Float>(CellHeight * r + CellCentreY);
  const Int colour = CellColour[c][r];
  if (CellSpecial[c][r] == 0) {
    if (TImage* block = PlainBlockImage(colour)) {
      DrawImage(block, centreX + dx, centreY + dy + FallOffset[c][r], CellAnimFrame[c][r]);
    }
  } else if (CellSpecial[c][r] == 1) {
    if (TImage* block = SpecialBlockImage(colour)) {
      // Special pictures never go past frame 28, the last frame AdvanceCellAnims lets a special
      // block reach.
      const Int frame = CellAnimFrame[c][r] < 28 ? CellAnimFrame[c][r] : 28;
      DrawImage(block, centreX + dx, centreY + dy + FallOffset[c][r], frame);
    }
  }
  // The painted mark stays on the cell: neither the ripple nor the fall moves it.
  if (CellPainted[c][r] == 1) {
    SetBlendMode(kBlendLight);
    SetAlpha(0.25f);
    DrawImage(ImgBlockSelect, centreX, centreY, 0);
  }
}

}  // namespace

void DrawBoard(Float x, Float y, Float alpha) {
  // Going bottom up, each row is drawn over the row beneath it.
  for (Int r = BoardRows - 1; r >= 0; r--) {
    for (Int c = 0; c < BoardColumns; c++) DrawCell(x, y, alpha, c, r);
  }
  AdvanceWavePulse();
  AdvanceCellAnims();
}
