// The 8 x 10 playfield: its place on the screen, the per-cell grids every board unit keeps
// its state in, the cursor cell, and the operations that set a board up for a level.
#pragma once

#include "board/board_size.h"

constexpr Int BoardX = 284;
constexpr Int BoardY = 102;
constexpr Int CellWidth = 46;
constexpr Int CellHeight = 42;
// A cell's middle, from its top-left corner.
constexpr Int CellCentreX = 23;
constexpr Int CellCentreY = 21;
// Effects placed by cell step 48 pixels a column, two more than the cells themselves.
constexpr Int EffectColumnPitch = 48;
constexpr Int ColourCount = 5;

extern IntGrid CellColour;
extern IntGrid CellSpecial;
extern IntGrid CellPainted;
extern IntGrid GroupMask;
extern IntGrid CellRemoved;
extern IntGrid BurstColour;
extern IntGrid FlyOffColour;
extern FloatGrid FallOffset;
extern FloatGrid FallSpeed;
extern FloatGrid FallGravity;
extern IntGrid CellAnimFrame;
extern IntGrid CellAnimKind;
extern IntGrid CellAnimDir;
extern FloatGrid WaveAmp;
extern IntGrid WaveHold;
extern IntGrid WaveDelay;
extern FloatGrid WavePhase;
extern FloatGrid WaveDX;
extern FloatGrid WaveDY;
extern FloatGrid WaveDist;
extern IntGrid ExplosionActive;
extern IntGrid ExplosionDelay;
extern IntGrid ExplosionAge;
extern FloatGrid ExplosionScale;
extern FloatGrid ExplosionRotation;
extern FloatGrid ExplosionAlpha;

// The outline tracer's store and the cells of the current stroke in painting order.
constexpr Int PathCapacity = 90;
extern Int OutlineCode[PathCapacity];
extern Int OutlineX[PathCapacity];
extern Int OutlineY[PathCapacity];
extern Int StrokePathX[PathCapacity];
extern Int StrokePathY[PathCapacity];

// The board cell under the mouse, always on the board.
extern Int CursorCellX;
extern Int CursorCellY;

void UpdateCursorCell();
void NewBoard();
void ClearPainted();
void ClearRemoved();
void ClearGroupMask();
void ClearSpecialFlags();
void GenerateBoard(Int colourCount);
void FillBoardRect(Int x, Int y, Int w, Int h, Int colour);
void FillTestPattern();
void FillTestRow(Int x, Int y, Int count, Int colour);
