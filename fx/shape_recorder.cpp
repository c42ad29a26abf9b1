/*
 * Collects integer points in two parallel arrays and either turns them into sparks for a preview
 * or writes and reads them as a run of ints in numbered files. ShapeRecordCount is the state they
 * all share. Save and load both walk slots 0 to the count inclusive, so a saved file loads back
 * with the same layout.
 */
#include "fx/shape_recorder.h"

#include <algorithm>
#include <string>

#include "fx/sparks.h"
#include "platform/streams.h"

int32_t ShapeRecordX[ShapeRecordCapacity];
int32_t ShapeRecordY[ShapeRecordCapacity];

int32_t ShapeRecordCount = 0;

namespace {

constexpr int32_t kLastSlot = 500;

std::string RecordingFile(int32_t n) {
  return "ParticleSave/part" + std::to_string(n) + ".par";
}

}  // namespace

int32_t RecordShapePoint(int32_t x, int32_t y) {
  ShapeRecordX[ShapeRecordCount] = x;
  ShapeRecordY[ShapeRecordCount] = y;
  // The count stops at 500, so the next write goes to slot 500 and never past the 501-slot arrays.
  ShapeRecordCount = std::min(ShapeRecordCount + 1, kLastSlot);
  return 0;
}

int32_t PreviewShapeRecording(int32_t x, int32_t y, float alpha, int32_t life, int32_t colour) {
  for (int32_t i = 0; i < ShapeRecordCount; ++i) {
    // A point recorded at (400, 300) lands on (x, y): point (450, 280) previewed at (100, 100)
    // spawns at (150, 80). Delay i makes the points appear one frame apart, in the order they were
    // recorded.
    const int32_t px = ShapeRecordX[i] - 400 + x;
    const int32_t py = ShapeRecordY[i] - 300 + y;
    SpawnSpark(px, py, colour, alpha, 0, i, life, py, 0.3f, 0.7f, 2);
  }
  return 0;
}

int32_t SaveShapeRecording(int32_t n) {
  TStream* stream = OpenFileForWrite(RecordingFile(n));
  if (!stream) return 0;
  WriteInt(stream, ShapeRecordCount);
  for (int32_t i = 0; i <= ShapeRecordCount; ++i) {
    WriteInt(stream, ShapeRecordX[i]);
    WriteInt(stream, ShapeRecordY[i]);
  }
  CloseStream(stream);
  return 0;
}

int32_t LoadShapeRecording(int32_t n) {
  TStream* stream = OpenFileForRead(RecordingFile(n));
  if (!stream) {
    ShapeRecordCount = 0;
    return 0;
  }
  // A count beyond the recorder's slots keeps only what fits.
  ShapeRecordCount = std::clamp(ReadInt(stream), 0, kLastSlot);
  // The clamp to 500 keeps index 500 the highest one read, which is inside the arrays.
  for (int32_t i = 0; i <= ShapeRecordCount; ++i) {
    ShapeRecordX[i] = ReadInt(stream);
    ShapeRecordY[i] = ReadInt(stream);
  }
  CloseStream(stream);
  return 0;
}
