/*
 * Gives effects a single entry point to TSpark, plus burst presets that call it with random angles
 * and speeds around fixed base directions. UpdateSparks moves and draws the whole SparkList in one
 * call.
 */
#include "fx/sparks.h"

#include "fx/entity.h"
#include "fx/spark.h"
#include "platform/clock_random.h"

namespace {

// Fan sparks fall and fade slowly; streaks fly nearly level, fast and short-lived.
void SpawnFanSpark(Int x, Int y, Int colour, Float angleBase) {
  const Float angle = RandomFloat() * 80 + angleBase;
  const Float speed = RandomFloat() * 4 + 0.3f;
  SpawnSpark(x, y, colour, 0.68f, 1, 0, 50, angle, speed, 0.7f, 2);
}

void SpawnStreakSpark(Int x, Int y, Int colour, Float angleBase) {
  const Float angle = RandomFloat() * 30 + angleBase;
  const Float speed = RandomFloat() * 3 + 5;
  SpawnSpark(x, y, colour, 0.34f, 0, 0, 30, angle, speed, 1.3f, 1);
}

void SpawnBurst(Int x, Int y, Int colour, Int fanPerSide, Int streaksPerSide) {
  // The base angles are in degrees with y pointing down: -70 points up and to the right (cos 0.34,
  // sin -0.94), so the fans start upward and gravity then pulls them down. Bases -195 and -15 keep
  // the streaks close to horizontal, to the left and to the right.
  for (Int i = 0; i < fanPerSide; i++) SpawnFanSpark(x, y, colour, -200);
  for (Int i = 0; i < fanPerSide; i++) SpawnFanSpark(x, y, colour, -70);
  for (Int i = 0; i < streaksPerSide; i++) SpawnStreakSpark(x, y, colour, -195);
  for (Int i = 0; i < streaksPerSide; i++) SpawnStreakSpark(x, y, colour, -15);
}

}  // namespace

void SpawnSpark(Float x, Float y, Int colour, Float alpha, Int gravity, Int delay, Int life,
                Float angle, Float speed, Float scale, Float spin) {
  // The returned pointer is not kept here; UpdateSparks reaches the spark through SparkList.
  TSpark::CreateSpark(x, y, colour, alpha, gravity, delay, life, angle, speed, scale, spin);
}

void SpawnSparkBurst(Int x, Int y, Int colour) {
  SpawnBurst(x, y, colour, 7, 2);
}

void SpawnSmallSparkBurst(Int x, Int y, Int colour) {
  SpawnBurst(x, y, colour, 2, 1);
}

void UpdateSparks() {
  UpdateEntityList(SparkList);
}
