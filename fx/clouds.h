// The floor of clouds streaming toward the viewer: six layers rise from the horizon small and
// faint, slide down while they grow and brighten, fade out under the viewer and start again.
#pragma once

#include <cstdint>

constexpr int32_t CloudSlotCount = 10;
extern float CloudDepth[CloudSlotCount];
extern float CloudSpin[CloudSlotCount];
extern float CloudDepthTmp[CloudSlotCount];
extern float CloudSpinTmp[CloudSlotCount];
extern int32_t CloudImageIndex[CloudSlotCount];
extern int32_t CloudImageIndexTmp[CloudSlotCount];

constexpr int32_t CloudLayerCount = 6;
// Depth added to every layer per frame.
extern float CloudSpeed;

// Six fresh layers spread evenly from the horizon to the viewer, each a random picture.
void InitCloudLayers();
// Sets 1 to 4 make their three pictures current; any other value keeps the current ones.
void SelectCloudSet(int32_t set);
// Draws the layers, far first, for the horizon baseY and moves them on one frame.
void DrawCloudLayers(float baseY);
// One layer at its depth: fading in near the horizon and out near the viewer.
void DrawCloudLayer(int32_t baseY, float depth, int32_t slot, float fadeIn, float fadeOut,
                    float linear, float quad, float unit);
// Rotates the slots so that slot k becomes slot 0, keeping their cyclic order.
void RotateCloudLayers(int32_t k);
