// The blinking text cursor after a name being typed, and its small form at the mouse.
#pragma once

// The blink phase in degrees; one blink takes about 103 frames.
extern float TextCursorPhase;

// Advances the blink and draws the cursor at (x, y) with additive light.
void DrawTextCursor(float x, float y);
// The cursor at a fifth of its size at the mouse position.
void DrawCursorAtMouse();
