/*
 * Draws a flickering glow around the painted cells and traces their outline into point arrays.
 * ShowOutlineGlow and HideOutlineGlow only set the mode; UpdateOutlineGlow moves the alpha each
 * frame and DrawOutlineGlow reads it, placing a piece wherever a painted cell borders an open one.
 * The tracer starts from the first painted cell in row order.
 */
#include "board/outline_glow.h"

#include <algorithm>

#include "media/media_set.h"
#include "platform/clock_random.h"
#include "platform/graphics.h"

Int OutlineGlowVisible = 0;
Int OutlineGlowMode = 1;
Float OutlineGlowAlpha = 0;
Int OutlineGlowDelay = 0;
Float OutlineGlowPhase1 = 0;
Float OutlineGlowPhase2 = 0;
Int OutlineCount = 0;

namespace {

constexpr Float GlowMaxAlpha = 0.7f;
constexpr Int OutlinePointLimit = 80;

// Cells off the board count as open, so painted cells on the border get their outer pieces.
bool IsOpen(Int x, Int y) {
  return IsPainted(x, y) == 0;
}

// The glow pieces of one painted cell, each corner tested right after its edge. The piece
// centres stand 64 pixels left of and above the cell's middle row and column, but 46 and
// 42 to the right and below, which lays the pictures along the cell's outer sides.
void DrawCellGlow(Int c, Int r, Float left, Float top) {
  const Float west = left - 32;
  const Float centreX = left + 32;
  const Float east = left + 78;
  const Float north = top - 27;
  const Float centreY = top + 37;
  const Float south = top + 79;
  const bool up = IsOpen(c, r - 1);
  const bool right = IsOpen(c + 1, r);
  const bool down = IsOpen(c, r + 1);
  const bool leftOpen = IsOpen(c - 1, r);
  if (up) DrawImage(ImgGlow1, centreX, north, 0);
  // A corner piece needs both of its edges and the diagonal cell open, so only outward corners get
  // one.
  if (up && IsOpen(c + 1, r - 1) && right) DrawImage(ImgGlow5, east, north, 0);
  if (right) DrawImage(ImgGlow2, east, centreY, 0);
  if (right && IsOpen(c + 1, r + 1) && down) DrawImage(ImgGlow6, east, south, 0);
  if (down) DrawImage(ImgGlow3, centreX, south, 0);
  if (down && IsOpen(c - 1, r + 1) && leftOpen) DrawImage(ImgGlow7, west, south, 0);
  if (leftOpen) DrawImage(ImgGlow4, west, centreY, 0);
  if (leftOpen && IsOpen(c - 1, r - 1) && up) DrawImage(ImgGlow8, west, north, 0);
}

}  // namespace

void ResetOutlineGlow() {
  OutlineGlowVisible = 0;
  OutlineGlowAlpha = 0;
  OutlineGlowMode = 0;
}

// Alpha is not reset, so a show during a fade-out resumes from the current alpha after the
// 10-frame hold.
void ShowOutlineGlow() {
  OutlineGlowMode = 1;
  OutlineGlowVisible = 1;
  OutlineGlowDelay = 10;
}

void HideOutlineGlow() {
  OutlineGlowMode = 2;
}

void UpdateOutlineGlow() {
  if (OutlineGlowDelay > 0) OutlineGlowDelay--;
  if (OutlineGlowDelay == 0) {
    if (OutlineGlowMode == 1) {
      // From 0 it passes 0.7 after about 35 frames of fading in; fading out from 0.7 at 0.03 takes
      // about 24.
      OutlineGlowAlpha += 0.02f;
      if (OutlineGlowAlpha > GlowMaxAlpha) {
        OutlineGlowAlpha = GlowMaxAlpha;
        OutlineGlowMode = 0;
      }
    } else if (OutlineGlowMode == 2) {
      OutlineGlowAlpha -= 0.03f;
      if (OutlineGlowAlpha < 0) {
        OutlineGlowAlpha = 0;
        OutlineGlowMode = 0;
        OutlineGlowVisible = 0;
      }
    }
  }
  // The phases advance on every call, visible or not.
  OutlineGlowPhase1 += 3.2f;
  OutlineGlowPhase2 += 8.0f;
}

void DrawOutlineGlow(Int x, Int y) {
  if (OutlineGlowVisible != 1) return;
  SetBlendMode(kBlendLight);
  // The factor stays within 0.53 to 0.87, so the drawn alpha peaks near 0.61.
  const double flicker =
      0.7 + 0.14 * SinDegrees(OutlineGlowPhase1) + 0.03 * SinDegrees(OutlineGlowPhase2);
  SetAlpha(static_cast<Float>(OutlineGlowAlpha * flicker));
  SetRotation(0);
  SetScale(1, 1);
  for (Int r = 0; r < BoardRows; r++) {
    for (Int c = 0; c < BoardColumns; c++) {
      if (IsPainted(c, r) == 0) continue;
      DrawCellGlow(c, r, static_cast<Float>(x + CellWidth * c),
                   static_cast<Float>(y + CellHeight * r));
    }
  }
}

Int IsPainted(Int x, Int y) {
  if (x < 0 || x >= BoardColumns || y < 0 || y >= BoardRows) return 0;
  return CellPainted[x][y] > 0 ? 1 : 0;
}

Int PaintedDiagonal(Int x, Int y) {
  if (IsPainted(x - 1, y - 1) == 1) return 1;
  if (IsPainted(x + 1, y - 1) == 1) return 2;
  if (IsPainted(x + 1, y + 1) == 1) return 3;
  if (IsPainted(x - 1, y + 1) == 1) return 4;
  return 0;
}

void AddOutlinePoint(Int x, Int y, Int code) {
  OutlineX[OutlineCount] = x;
  OutlineY[OutlineCount] = y;
  OutlineCode[OutlineCount] = code;
  OutlineCount = std::min(OutlineCount + 1, OutlinePointLimit);
}

void TraceOutline(Int x, Int y) {
  // Code 9 marks the start cell; the walk then begins one cell to its right.
  AddOutlinePoint(x, y, 9);
  x++;
  for (Int step = 0; step < 11; step++) {
    // Each step follows the first painted diagonal: up-right moves up and down-left moves down,
    // both coded 7; down-right moves right and up-left moves left, both coded 1. With none painted
    // the step passes without moving, so one trace adds at most 12 points.
    switch (PaintedDiagonal(x, y)) {
      case 2:
        y--;
        AddOutlinePoint(x, y, 7);
        break;
      case 3:
        x++;
        AddOutlinePoint(x, y, 1);
        break;
      case 4:
        y++;
        AddOutlinePoint(x, y, 7);
        break;
      case 1:
        x--;
        AddOutlinePoint(x, y, 1);
        break;
      default:
        break;
    }
  }
}

void TraceFirstOutline() {
  OutlineCount = 0;
  for (Int r = 0; r < BoardRows; r++) {
    for (Int c = 0; c < BoardColumns; c++) {
      if (IsPainted(c, r) == 1) {
        TraceOutline(c, r);
        return;
      }
    }
  }
}
