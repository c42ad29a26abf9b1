// The developer's level editor, reachable only in builds with the editor switch on.
#pragma once

#include "board/board_grids.h"

extern Int EditLevel;

void RunEditorPanel();
void UpdateEditor();
