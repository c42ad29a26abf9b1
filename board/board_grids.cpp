#include "board/board_grids.h"

IntGrid CellColour;
IntGrid CellSpecial;
IntGrid CellPainted;
IntGrid GroupMask;
IntGrid CellRemoved;
IntGrid BurstColour;
IntGrid FlyOffColour;
FloatGrid FallOffset;
FloatGrid FallSpeed;
FloatGrid FallGravity;
IntGrid CellAnimFrame;
IntGrid CellAnimKind;
IntGrid CellAnimDir;
FloatGrid WaveAmp;
IntGrid WaveHold;
IntGrid WaveDelay;
FloatGrid WavePhase;
FloatGrid WaveDX;
FloatGrid WaveDY;
FloatGrid WaveDist;
IntGrid ExplosionActive;
IntGrid ExplosionDelay;
IntGrid ExplosionAge;
FloatGrid ExplosionScale;
FloatGrid ExplosionRotation;
FloatGrid ExplosionAlpha;

Int OutlineCode[PathCapacity];
Int OutlineX[PathCapacity];
Int OutlineY[PathCapacity];
Int StrokePathX[PathCapacity];
Int StrokePathY[PathCapacity];

Int CursorCellX;
Int CursorCellY;
