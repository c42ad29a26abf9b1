#include "board/level_editor.h"

Int EditLevel = 1;

// The editor is not built; shipped builds never enter it.
void RunEditorPanel() {}
void UpdateEditor() {}
