// A recorder for making new particle figures: collects points, previews them as sparks and
// saves or loads them as figure files beside the program. No screen of the game uses it.
#pragma once

#include <cstdint>

constexpr int32_t ShapeRecordCapacity = 501;
extern int32_t ShapeRecordX[ShapeRecordCapacity];
extern int32_t ShapeRecordY[ShapeRecordCapacity];

// Points held by the recorder, 0 to 500.
extern int32_t ShapeRecordCount;

// Adds a point; from the 501st on, each new point overwrites the last slot.
int32_t RecordShapePoint(int32_t x, int32_t y);
// Shows the recording as a figure would be drawn, centred on (x, y).
int32_t PreviewShapeRecording(int32_t x, int32_t y, float alpha, int32_t life, int32_t colour);
// "ParticleSave/part<n>.par": the count, then the points and the slot after them.
int32_t SaveShapeRecording(int32_t n);
// Reads such a file back; a file that cannot be opened leaves an empty recording.
int32_t LoadShapeRecording(int32_t n);
