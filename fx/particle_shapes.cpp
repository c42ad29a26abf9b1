#include "fx/particle_shapes.h"

#include <iterator>

#include "platform/streams.h"
#include "shell/media_set.h"

int32_t ShapePointTotal = 0;
int32_t ShapeRecordCount = 0;

namespace {
constexpr int32_t kPoolSize = static_cast<int32_t>(std::size(ShapePointX));
constexpr int32_t kShapeSlots = static_cast<int32_t>(std::size(ShapeStart));
}  // namespace

int32_t LoadParticleShape(int32_t index, const std::string& file) {
  if (index < 1 || index >= kShapeSlots) return 0;
  TStream* stream = OpenFileForRead(file);
  if (!stream) return 0;
  ShapeStart[index] = ShapePointTotal;
  const int32_t count = ReadInt(stream);
  int32_t stored = 0;
  for (int32_t i = 0; i < count; ++i) {
    const int32_t x = ReadInt(stream);
    const int32_t y = ReadInt(stream);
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
