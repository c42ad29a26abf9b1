// The media set's creation, one call per start-up phase, in the fixed order of start-up.
// The state of the units above the media set (shapes, sparks, trail, clouds, board grids,
// pools, tables) is created at its place in phases B and C through two hooks that the shell
// sets before phase A (InstallScreenHooks); without them a phase creates the media alone.
#pragma once

extern void (*CreateUnitStatePhaseB)();
extern void (*CreateUnitStatePhaseC)();

// Starts decoding phase A's pictures on every core, so that they decode while the display
// opens; phase A creates them.
void DecodePhaseAAhead();
// Before the first splash: the level look table and the splash and loading pictures.
void CreateMediaPhaseA();
// Behind the portal splash: the font cursor, the star pictures, the shape pool, the spark
// list, the music, the sound effects and the seven channels.
void CreateMediaPhaseB();
// Behind the maker's splash: every other picture, array, table, list and pointer.
void CreateMediaPhaseC();
