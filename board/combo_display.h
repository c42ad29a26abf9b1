// The two combo target blocks beside the board, the current one swelling after a hit, and
// the combo counter over its growing rainbow glow.
#pragma once

#include "board/board_grids.h"

extern Int TargetFrame;
extern Int TargetFrameDir;
extern Float TargetBounce;
extern Float TargetBounceGoal;
extern Int TargetBounceTimer;
extern Float TargetBouncePhase;
extern Float ComboGlowRotation;
extern Float ComboGlowScale;
extern Float ComboGlowScaleGoal;
extern Float ComboGlowAlpha;
extern Float ComboGlowAlphaGoal;

// Queue entry index's block; showSize writes the current target's size beside it when above 2.
void DrawComboTarget(Float x, Float y, Int showSize, Float scale, Int index, Float alpha);
// The idle frames of both target blocks, up to 29 and back.
void AnimateComboTarget();
void DrawComboCounter(Float x, Float y);
// The glow behind the counter back to nothing, at every level start.
void ResetComboCounter();
// The current target swells and shrinks for 100 frames.
void BounceCurrentTarget();
