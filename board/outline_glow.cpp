#include "board/outline_glow.h"

Int OutlineGlowMode = 0;
Int OutlineGlowVisible = 0;
Int OutlineGlowDelay = 0;

void ResetOutlineGlow() {
  OutlineGlowVisible = 0;
  OutlineGlowMode = 0;
}

void ShowOutlineGlow() {
  OutlineGlowMode = 1;
  OutlineGlowVisible = 1;
  OutlineGlowDelay = 10;
}

void HideOutlineGlow() {
  OutlineGlowMode = 2;
}

// The outline's tracing, fading and drawing are not built yet: nothing shows.
void UpdateOutlineGlow() {}
void DrawOutlineGlow(Int, Int) {}
