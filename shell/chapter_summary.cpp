#include "shell/chapter_summary.h"

// The summary is not built yet.
void DrawChapterSummary(float, float) {}
void UpdateChapterSummary() {}
