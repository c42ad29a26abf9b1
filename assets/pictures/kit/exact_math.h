// Trigonometry and exponentials built from plain arithmetic, so the pictures come out
// byte for byte the same whatever maths library the machine has. sqrt is exact in IEEE
// arithmetic and is used directly.
#pragma once

namespace pic {

constexpr double kPi = 3.14159265358979323846;

double Sin(double x);
double Cos(double x);
double Atan2(double y, double x);
double Exp(double x);
// base > 0.
double Pow(double base, double exponent);
double Clamp01(double v);
double Smoothstep(double edge0, double edge1, double v);
double Mix(double a, double b, double t);

}  // namespace pic
