// The cloud layers along the horizon and the drifting background motes behind the board.
#pragma once

// Draws the layers for the horizon baseY and moves them on one frame.
void DrawCloudLayers(float baseY);
void DrawBackgroundParticles();
// A fresh start of the layers and the motes, at every level start.
void InitCloudLayers();
void InitBackgroundParticles();
// Sets 1 to 4 make their three pictures current; any other value keeps the current ones.
void SelectCloudSet(int set);
// The title's backdrop on every entry: its overlay sprite and fresh cloud layers of set 1.
int InitTitleBackdrop();
