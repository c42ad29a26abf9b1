// The millisecond clock, the one seeded random generator and degree trigonometry.
#pragma once

#include <cstdint>

int GetMilliseconds();
void SeedRandom(int seed);
// A uniform whole number from a to b inclusive, in either order.
int RandomInt(int a, int b);
// A float in [0, 1).
float RandomFloat();
// A real number between a and b.
double RandomRange(double a, double b);
double SinDegrees(double degrees);
double CosDegrees(double degrees);
