// The cloud layers along the horizon and the drifting background motes behind the board.
#pragma once

// Draws the layers for the horizon baseY and moves them on one frame.
void DrawCloudLayers(float baseY);
void DrawBackgroundParticles();
