#include "board/popups.h"

#include "shell/media_set.h"

Int AreaNumberValue = 0;
Int AreaNumberFading = 0;
Float AreaNumberAlpha = 1.0f;

void ClearPopups() {
  for (Int i = 0; i < PopupCount; i++) PopupActive[i] = 0;
}

void SpawnPopup(Int value, Float x, Float y, Int kind) {
  for (Int i = 0; i < PopupCount; i++) {
    if (PopupActive[i] != 0) continue;
    PopupActive[i] = 1;
    PopupX[i] = x;
    PopupY[i] = y;
    PopupValue[i] = value;
    PopupAlpha[i] = 0.75f;
    PopupScale[i] = 1.0f;
    PopupKind[i] = kind;
    return;
  }
}

// The popups fade and free their slots; their digits are not drawn yet.
void UpdatePopups() {
  for (Int i = 0; i < PopupCount; i++) {
    if (PopupActive[i] != 1) continue;
    PopupAlpha[i] = PopupAlpha[i] - 0.0025f;
    if (PopupAlpha[i] < 0) {
      PopupAlpha[i] = 0;
      PopupActive[i] = 0;
    }
  }
}

void ShowAreaNumber(Int value) {
  AreaNumberValue = value;
  AreaNumberFading = 0;
  AreaNumberAlpha = 0;
}

void HideAreaNumber() {
  AreaNumberFading = 1;
}

void ResetAreaNumber() {
  AreaNumberValue = 0;
  AreaNumberFading = 1;
  AreaNumberAlpha = 0;
}
