/*
 * Loads figure files into one shared point pool and replays a figure as sparks. LoadParticleShape
 * appends a file's points at ShapePointTotal and records their start and stored count in the
 * shape's slot. SpawnParticleShape reads that run of the pool back, moves each point from the
 * design centre to the requested position and spawns one spark per point.
 */
#include "fx/particle_shapes.h"

#include <iterator>

#include "fx/sparks.h"
#include "platform/clock_random.h"
#include "platform/streams.h"

int32_t ShapeStart[ShapeSlotCount];
int32_t ShapePointCount[ShapeSlotCount];
int32_t ShapePointX[ShapePointCapacity];
int32_t ShapePointY[ShapePointCapacity];

int32_t ShapePointTotal = 0;

namespace {
constexpr int32_t kPoolSize = static_cast<int32_t>(std::size(ShapePointX));
constexpr int32_t kShapeSlots = static_cast<int32_t>(std::size(ShapeStart));
}  // namespace

int32_t LoadParticleShape(int32_t index, const std::string& file) {
  // Slot 0 is never loaded; SpawnRandomParticleShape reads shape 0 as a request for a random
  // shape.
  if (index < 1 || index >= kShapeSlots) return 0;
  TStream* stream = OpenFileForRead(file);
  if (!stream) return 0;
  // Loading an index again appends a fresh run and repoints the slot; the earlier points stay in
  // the pool and keep using space.
  ShapeStart[index] = ShapePointTotal;
  const int32_t count = ReadInt(stream);
  int32_t stored = 0;
  for (int32_t i = 0; i < count; ++i) {
    const int32_t x = ReadInt(stream);
    const int32_t y = ReadInt(stream);
    // Points past the pool's end are still read, so the stream is consumed, but they are not
    // stored, so the slot's count covers only stored points.
    if (ShapePointTotal >= kPoolSize) continue;
    ShapePointX[ShapePointTotal] = x;
    ShapePointY[ShapePointTotal] = y;
    ++ShapePointTotal;
    ++stored;
  }
  ShapePointCount[index] = stored;
  CloseStream(stream);
  return 0;
}

int32_t SpawnParticleShape(int32_t shape, int32_t x, int32_t y, float alpha, int32_t life,
                           int32_t colour, float scale) {
  if (shape < 1 || shape >= kShapeSlots) return 0;
  // Global arrays start at zero, so a slot that was never loaded has a count of 0 and spawns
  // nothing.
  for (int32_t i = 0; i < ShapePointCount[shape]; ++i) {
    const int32_t p = ShapeStart[shape] + i;
    // Example: point (420, 280) spawned at (100, 100) lands at (120, 80).
    const int32_t px = ShapePointX[p] - 400 + x;
    const int32_t py = ShapePointY[p] - 300 + y;
    // Each point drifts slowly in a direction given by its own height on screen.
    SpawnSpark(px, py, colour, alpha, 0, i, life, py, 0.3f, scale, 2);
  }
  return 0;
}

int32_t SpawnRandomParticleShape(int32_t shape, int32_t colour, int32_t x, int32_t y) {
  // Random shapes come only from the range 1 to 18, whatever else is loaded.
  if (shape == 0) shape = RandomInt(1, 18);
  if (colour == 0) colour = RandomInt(1, 4);
  return SpawnParticleShape(shape, x, y, 0.5f, 50, colour, 0.5f);
}
