// The summary after the fifth level of a chapter: the chapter's level scores fading in.
#pragma once

void DrawChapterSummary(float x, float y);
void UpdateChapterSummary();
