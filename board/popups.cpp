#include "board/popups.h"

#include "shell/media_set.h"

void ClearPopups() {
  for (int i = 0; i < PopupCount; ++i) PopupActive[i] = 0;
}
