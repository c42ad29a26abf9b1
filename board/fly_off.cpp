/*
 * Animates the cleared blocks as one picture. SnapshotRemoved copies CellRemoved into
 * FlyOffColour, StartFlyOff resets the motion, and UpdateFlyOff moves the whole group each frame.
 * DrawFlyOff paints every FlyOffColour cell at the group's offset. DrawFlyOff itself ignores
 * FlyOffActive and draws whatever FlyOffColour holds.
 */
#include "board/fly_off.h"

#include "board/block_look.h"
#include "fx/sparks.h"
#include "platform/clock_random.h"
#include "platform/graphics.h"

Int FlyOffActive = 0;
Int FlyOffFrames = 0;
Float FlyOffPhase = 0;
Float FlyOffAmplitude = 0;
Int FlyOffX = 0;
Int FlyOffY = 0;
Float FlyOffRiseSpeed = 0;

void SnapshotRemoved() {
  for (Int x = 0; x < BoardColumns; x++) {
    for (Int y = 0; y < BoardRows; y++) FlyOffColour[x][y] = CellRemoved[x][y];
  }
}

void StartFlyOff() {
  FlyOffActive = 1;
  FlyOffFrames = 0;
  FlyOffPhase = 0;
  FlyOffAmplitude = 20;
  FlyOffX = 0;
  FlyOffY = 0;
  FlyOffRiseSpeed = 0;
}

void UpdateFlyOff() {
  if (FlyOffActive != 1) return;
  FlyOffFrames++;
  // The phase advances 14 degrees a frame while the amplitude shrinks 4 percent a frame; after 10
  // frames the swing is 20 x 0.96^10, about 13 pixels.
  FlyOffPhase = FlyOffPhase + 14.0f;
  FlyOffAmplitude = FlyOffAmplitude * 0.96f;
  FlyOffX = static_cast<Int>(SinDegrees(FlyOffPhase) * FlyOffAmplitude);
  if (FlyOffFrames > 10) {
    // From frame 11 the rise speed grows by 0.1 a frame up to about 5, so the climb accelerates
    // for roughly 50 frames and then holds steady.
    if (FlyOffRiseSpeed < 5.0f) FlyOffRiseSpeed = FlyOffRiseSpeed + 0.1f;
    // Exact difference, then truncation: a float sum would round -35.9999993 to -36.
    FlyOffY = static_cast<Int>(static_cast<double>(FlyOffY) - static_cast<double>(FlyOffRiseSpeed));
  }
  // The effect ends after 220 updates, and FlyOffX and FlyOffY keep their last values.
  if (FlyOffFrames > 220) FlyOffActive = 0;
}

void DrawFlyOff(Float x, Float y) {
  x = x + static_cast<Float>(FlyOffX);
  y = y + static_cast<Float>(FlyOffY);
  for (Int row = BoardRows - 1; row >= 0; row--) {
    for (Int column = 0; column < BoardColumns; column++) {
      SetBlendMode(kBlendAlpha);
      SetAlpha(1.0f);
      SetRotation(0);
      SetScale(1, 1);
      TImage* block = PlainBlockImage(FlyOffColour[column][row]);
      if (block) {
        DrawImage(block, x + static_cast<Float>(CellWidth * column + CellCentreX),
                  y + static_cast<Float>(CellHeight * row + CellCentreY), 0);
      }
    }
  }
}

void ClearFlyOff() {
  for (Int x = 0; x < BoardColumns; x++) {
    for (Int y = 0; y < BoardRows; y++) FlyOffColour[x][y] = 0;
  }
}

// Each burst takes its colour from CellRemoved, so CellRemoved must still hold the cleared colours
// when this is called.
void SparkRemoved() {
  for (Int y = 0; y < BoardRows; y++) {
    for (Int x = 0; x < BoardColumns; x++) {
      if (CellRemoved[x][y] > 0) {
        SpawnSparkBurst(BoardX + CellWidth * x + CellCentreX, BoardY + CellHeight * y + CellCentreY,
                        CellRemoved[x][y]);
      }
    }
  }
}
