/*
 * Sets up and advances the ripple kept in the per-cell wave grids: StartWave fills each cell's
 * delay, hold, amplitude and push from its distance to the centre, AdvanceWavePulse moves the
 * board-wide fade and pulse, and AdvanceCellWave runs each cell's own countdowns.
 */
#include "board/ripple.h"

#include <cmath>

#include "platform/clock_random.h"

Float WaveFade = 0;
Float WavePulsePhase = 0;
Float WavePulse = 0;
Float WaveSpeed = 7.0f;

void StartWave(Int cx, Int cy, Float speed, Int hold, Float amp) {
  WaveFade = 0;
  WavePulsePhase = 0;
  WavePulse = 0;
  WaveSpeed = speed;
  for (Int x = 0; x < BoardColumns; x++) {
    for (Int y = 0; y < BoardRows; y++) {
      const Int dx = x - cx;
      const Int dy = y - cy;
      WaveDist[x][y] = std::sqrt(static_cast<Float>(dx * dx + dy * dy));
      WaveAmp[x][y] = amp;
      // Eight frames of delay per cell of distance: a cell 3 columns and 4 rows away is 5 away and
      // starts after 40 frames.
      WaveDelay[x][y] = static_cast<Int>(WaveDist[x][y] * 8);
      WaveHold[x][y] = hold;
      WavePhase[x][y] = 0;
      // The push uses a 48-pixel column pitch against the 46-pixel cells.
      WaveDX[x][y] = static_cast<Float>(EffectColumnPitch * x - EffectColumnPitch * cx) / 100;
      WaveDY[x][y] = static_cast<Float>(CellHeight * y - CellHeight * cy) / 100;
    }
  }
}

void AdvanceWavePulse() {
  WaveFade = WaveFade + 0.03f;
  if (WaveFade > 1) WaveFade = 1;
  WavePulsePhase = WavePulsePhase + 9;
  // The pulse swings between 0.88 and 1.12 over 40 frames; the fade reaches 1 after 34.
  WavePulse = 1 + 0.12f * static_cast<Float>(SinDegrees(WavePulsePhase));
}

void AdvanceCellWave(Int x, Int y) {
  if (WaveDelay[x][y] > 0) WaveDelay[x][y]--;
  if (WaveDelay[x][y] != 0) return;
  WavePhase[x][y] = WavePhase[x][y] + WaveSpeed;
  if (WaveHold[x][y] > 0) WaveHold[x][y]--;
  if (WaveHold[x][y] == 0 && WaveAmp[x][y] > 0) {
    // Once the hold is spent, an amplitude of 0.09 dies away in 45 frames.
    WaveAmp[x][y] = WaveAmp[x][y] - 0.002f;
    if (WaveAmp[x][y] < 0) WaveAmp[x][y] = 0;
  }
}
