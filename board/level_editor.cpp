/*
 * Lets the developer edit the live board. RunEditorPanel draws a palette of special blocks above
 * plain blocks, picks EditBrush from a click on it, and paints the brush into the edit cell while
 * the left button is held over the board. UpdateEditor sets the edit cell from the mouse and arrow
 * keys and handles save (S), load (L), keypad plus or minus level changes, and colour keys 1 to 5.
 * Painting uses StrokeCellX and StrokeCellY as the previous UpdateEditor call left them.
 */
#include "board/level_editor.h"

#include <string>

#include "board/level_files.h"
#include "board/level_state.h"
#include "board/paint_stroke.h"
#include "media/media_set.h"
#include "platform/graphics.h"
#include "platform/input.h"

Int EditLevel = 1;
Int EditBrush = 1;
String EditorMessage;

namespace {

constexpr Int kSpecialBrush = 20;
constexpr Int kPaletteColumns = 5;

// The current block set's pictures of colours 1..5.
TImage* SpecialBlock(Int colour) {
  // colour must be 1..5, since the array holds only those five pictures.
  TImage* const pictures[] = {ImgBlockSpecial1, ImgBlockSpecial2, ImgBlockSpecial3,
                              ImgBlockSpecial4, ImgBlockSpecial5};
  return pictures[colour - 1];
}

TImage* IdleBlock(Int colour) {
  TImage* const pictures[] = {ImgBlockIdle1, ImgBlockIdle2, ImgBlockIdle3, ImgBlockIdle4,
                              ImgBlockIdle5};
  return pictures[colour - 1];
}

void ResetDrawState() {
  SetScale(1, 1);
  SetRotation(0);
  SetAlpha(1.0f);
  SetBlendMode(kBlendAlpha);
}

// A level is only left once its board is on disk, so a failed save loses no work.
void SaveAndChangeLevel(Int step) {
  if (SaveLevelFile(EditLevel) == 0) {
    SetEditorMessage(u"not saved ");
    return;
  }
  EditLevel += step;
  // The level is clamped to 1..LastLevel, so at either end the same level is saved and loaded
  // again.
  if (EditLevel > LastLevel) EditLevel = LastLevel;
  if (EditLevel < 1) EditLevel = 1;
  LoadLevelFile(EditLevel);
}

void PaintUnderMouse() {
  const Int mx = GetMouseX();
  const Int my = GetMouseY();
  // Paints only inside the screen area of x 281..649 and y 101..529. A brush from 6 to 20 would
  // paint nothing.
  if (MouseButtonDown(1) != 1 || mx <= 280 || mx >= 650 || my <= 100 || my >= 530) return;
  if (EditBrush <= 5) SetCell(StrokeCellX, StrokeCellY, EditBrush, 0);
  // A brush of 21..25 becomes a special block of colour 1..5; brush 23, for example, paints a
  // special block of colour 3.
  if (EditBrush > kSpecialBrush) SetCell(StrokeCellX, StrokeCellY, EditBrush - kSpecialBrush, 1);
}

}  // namespace

void UpdateEditor() {
  UpdateCursorCell();
  // Arrow keys shift the cell away from the mouse cell for this frame only, because the next call
  // copies the cursor cell again.
  StrokeCellX = CursorCellX;
  StrokeCellY = CursorCellY;
  StrokeCellY -= TakeKeyHits(kKeyUp);
  StrokeCellX += TakeKeyHits(kKeyRight);
  StrokeCellY += TakeKeyHits(kKeyDown);
  StrokeCellX -= TakeKeyHits(kKeyLeft);
  // Saving stays on the current level and reports whether the file was written.
  if (TakeKeyHits('S') > 0) {
    SetEditorMessage(SaveLevelFile(EditLevel) == 1 ? u"saved " : u"not saved ");
  }
  if (TakeKeyHits('L') > 0) {
    LoadLevelFile(EditLevel);
    SetEditorMessage(u"loaded ");
  }
  if (TakeKeyHits(kKeyPadPlus) > 0) SaveAndChangeLevel(1);
  if (TakeKeyHits(kKeyPadMinus) > 0) SaveAndChangeLevel(-1);
  // The cell is clamped after the key moves, so keys cannot push it off the board.
  if (StrokeCellX < 0) StrokeCellX = 0;
  if (StrokeCellX > BoardColumns - 1) StrokeCellX = BoardColumns - 1;
  if (StrokeCellY < 0) StrokeCellY = 0;
  if (StrokeCellY > BoardRows - 1) StrokeCellY = BoardRows - 1;
  for (Int colour = 1; colour <= 5; colour++) {
    // Keys '1' to '5' set only the colour and leave CellSpecial as it was.
    if (TakeKeyHits('0' + colour) > 0) CellColour[StrokeCellX][StrokeCellY] = colour;
  }
}

void RunEditorPanel() {
  DrawEditorPalette(307, 25);
  const Int mx = GetMouseX();
  const Int my = GetMouseY();
  // Clicks right of 530 or below 95 leave the brush as it is. A click inside that area but between
  // palette cells falls back to brush 1.
  if (TakeMouseHits(1) > 0 && mx > 280 && mx < 530 && my < 95) EditBrush = GetPaletteItem(mx, my);
  PaintUnderMouse();
  ResetDrawState();
  DrawText("EDITOR Level: " + std::to_string(EditLevel), 600, 0);
  DrawText(std::to_string(StrokeCellX) + " " + std::to_string(StrokeCellY), 600, 20);
  DrawText(std::to_string(mx) + " " + std::to_string(my), 600, 40);
  DrawText(ToUtf8(EditorMessage), 600, 70);
  DrawText(std::to_string(EditBrush), 300, 0);
}

void DrawEditorPalette(Float x, Float y) {
  ResetDrawState();
  for (Int colour = 1; colour <= kPaletteColumns; colour++) {
    // The hit boxes in IsInPaletteCell match this layout only at the (307, 25) position that
    // RunEditorPanel passes: column col spans x from 284 + 50 col to 332 + 50 col.
    DrawImage(SpecialBlock(colour), x + 50 * (colour - 1), y, 0);
  }
  for (Int colour = 1; colour <= kPaletteColumns; colour++) {
    DrawImage(IdleBlock(colour), x + 50 * (colour - 1), y + 50, 0);
  }
}

Int IsInPaletteCell(Int mx, Int my, Int col, Int row) {
  const bool insideX = col * 50 + 284 < mx && mx < col * 50 + 332;
  // The bounds are open, so a point exactly on an edge is outside; column 2, row 1 needs 384 < mx
  // < 432 and 50 < my < 98.
  const bool insideY = row * 50 < my && my < row * 50 + 48;
  return insideX && insideY ? 1 : 0;
}

Int GetPaletteItem(Int mx, Int my) {
  Int brush = 1;
  for (Int col = 0; col < kPaletteColumns; col++) {
    // Row 0 maps to special brushes 21..25 and row 1 to plain brushes 1..5. The cells do not
    // overlap, so at most one matches.
    if (IsInPaletteCell(mx, my, col, 0) == 1) brush = kSpecialBrush + 1 + col;
    if (IsInPaletteCell(mx, my, col, 1) == 1) brush = 1 + col;
  }
  return brush;
}

void SetEditorMessage(const String& text) {
  EditorMessage = text;
}

void SetCell(Int x, Int y, Int colour, Int special) {
  if (x < 0 || x >= BoardColumns || y < 0 || y >= BoardRows) return;
  CellColour[x][y] = colour;
  CellSpecial[x][y] = special;
}
