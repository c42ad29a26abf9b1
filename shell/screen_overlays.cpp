#include "shell/screen_overlays.h"

float WhiteFadeLevel = 0;

// The display switch, the web page, the white fade and the letterbox are not built yet.
void CheckFullScreenKey() {}
void LeaveFullScreen() {}
void OpenWebPage() {}
void UpdateWhiteFade() {}
void FadeToWhite() {}
void FadeFromWhite() {}
void DrawLetterbox() {}
// The banner is not drawn yet.
void ShowBanner(const String&, int32_t) {}
