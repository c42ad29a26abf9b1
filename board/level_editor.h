// The developer's level editor: paints plain and special blocks onto the live board from a
// palette, sets colours from the keyboard and saves or loads level files. Only builds with the
// editor switch on ever open it.
#pragma once

#include "board/board_grids.h"
#include "fx/game_string.h"

// The level the editor saves and loads, 1..55.
extern Int EditLevel;
// 1..5 a plain block of that colour, 21..25 a special block of colour EditBrush - 20.
extern Int EditBrush;
extern String EditorMessage;

// Every frame while the editor is open, before UpdateEditor: the palette, the brush pick,
// painting under the held button and the status texts.
void RunEditorPanel();
// Every frame while the editor is open: the edit cell and the keys.
void UpdateEditor();
// The special blocks in a row from (x, y), 50 pixels apart, and the plain blocks 50 below.
void DrawEditorPalette(Float x, Float y);
// 1 when the point lies inside the palette cell of the column and row, else 0.
Int IsInPaletteCell(Int mx, Int my, Int col, Int row);
// The brush of the palette cell under the point; 1 outside every cell.
Int GetPaletteItem(Int mx, Int my);
void SetEditorMessage(const String& text);
// Cells off the board are ignored.
void SetCell(Int x, Int y, Int colour, Int special);
