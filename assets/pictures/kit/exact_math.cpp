/*
 * Computes sine, cosine, arctangent, exponent and power from series. From cmath they use only
 * floor, sqrt, frexp and ldexp. Sin reduces its angle to within a quarter turn and picks a series
 * by quadrant, and Cos is Sin shifted by a quarter turn. Atan halves its angle twice and Atan2
 * chooses the quadrant. Exp splits off powers of two, and Pow takes a logarithm and passes it to
 * Exp. Clamp01, Smoothstep and Mix are plain helpers.
 */
#include "pictures/kit/exact_math.h"

#include <cmath>

namespace pic {
namespace {

// Taylor series on |x| <= pi/4; terms to x^17 leave an error far below a colour level.
double SinSmall(double x) {
  const double x2 = x * x;
  double term = x;
  double sum = x;
  for (int n = 1; n <= 8; ++n) {
    // Each term is the previous one times -x^2 / ((2n)(2n + 1)).
    term = -term * x2 / ((2 * n) * (2 * n + 1));
    sum += term;
  }
  return sum;
}

double CosSmall(double x) {
  const double x2 = x * x;
  double term = 1.0;
  double sum = 1.0;
  for (int n = 1; n <= 8; ++n) {
    term = -term * x2 / ((2 * n - 1) * (2 * n));
    sum += term;
  }
  return sum;
}

// Series for |x| <= 0.25 after halving the angle twice.
double AtanSmall(double x) {
  const double x2 = x * x;
  double power = x;
  double sum = x;
  // Twelve terms after x reach x^25.
  for (int n = 1; n <= 12; ++n) {
    power *= -x2;
    sum += power / (2 * n + 1);
  }
  return sum;
}

double Atan(double x) {
  // Odd symmetry and atan(x) = pi/2 - atan(1/x) keep the argument within 0..1. At x = 1: h1 ≈
  // 0.414, h2 ≈ 0.199.
  if (x < 0) return -Atan(-x);
  if (x > 1) return kPi / 2 - Atan(1 / x);
  // atan(x) = 2 atan(x / (1 + sqrt(1 + x^2))), applied twice brings x below 0.21.
  const double h1 = x / (1 + std::sqrt(1 + x * x));
  const double h2 = h1 / (1 + std::sqrt(1 + h1 * h1));
  return 4 * AtanSmall(h2);
}

}  // namespace

double Sin(double x) {
  const double quarter = kPi / 2;
  // k is the nearest number of quarter turns, so r lies within ±pi/4. The & 3 takes k modulo 4
  // even when k is negative: x = -pi/2 gives k = -1, q = 3, and -Cos(0) = -1.
  const double k = std::floor(x / quarter + 0.5);
  const double r = x - k * quarter;
  const int q = static_cast<int>(static_cast<long long>(k) & 3);
  switch (q) {
    case 0:
      return SinSmall(r);
    case 1:
      return CosSmall(r);
    case 2:
      return -SinSmall(r);
    default:
      return -CosSmall(r);
  }
}

double Cos(double x) {
  return Sin(x + kPi / 2);
}

double Atan2(double y, double x) {
  // The result lies in (-pi, pi]; Atan2(0, 0) returns 0.
  if (x > 0) return Atan(y / x);
  if (x < 0) return y >= 0 ? Atan(y / x) + kPi : Atan(y / x) - kPi;
  if (y > 0) return kPi / 2;
  if (y < 0) return -kPi / 2;
  return 0;
}

double Exp(double x) {
  // Writes e^x as 2^k e^r with r within ±ln2/2, sums 16 terms for e^r, and ldexp applies 2^k.
  // Inputs below -700 simply return 0.
  if (x < -700) return 0;
  const double ln2 = 0.69314718055994530942;
  const double k = std::floor(x / ln2 + 0.5);
  const double r = x - k * ln2;
  double term = 1.0;
  double sum = 1.0;
  for (int n = 1; n <= 16; ++n) {
    term = term * r / n;
    sum += term;
  }
  return std::ldexp(sum, static_cast<int>(k));
}

double Pow(double base, double exponent) {
  // ln(base) by atanh series: ln(m 2^e) = e ln2 + 2 atanh((m-1)/(m+1)).
  int e = 0;
  // frexp gives m in [0.5, 1), so z lies in [-1/3, 0) and the series converges quickly. For
  // example, base 0.5 gives m = 0.5, e = 0, and ln ≈ -0.693.
  const double m = std::frexp(base, &e);
  const double z = (m - 1) / (m + 1);
  const double z2 = z * z;
  double power = z;
  double sum = z;
  for (int n = 1; n <= 30; ++n) {
    power *= z2;
    sum += power / (2 * n + 1);
  }
  const double ln = e * 0.69314718055994530942 + 2 * sum;
  return Exp(exponent * ln);
}

double Clamp01(double v) {
  return v < 0 ? 0 : (v > 1 ? 1 : v);
}

double Smoothstep(double edge0, double edge1, double v) {
  // Edges may be reversed to make a falling curve, as the button gloss does. For example,
  // Smoothstep(0, 1, 0.25) = 0.15625.
  const double t = Clamp01((v - edge0) / (edge1 - edge0));
  return t * t * (3 - 2 * t);
}

double Mix(double a, double b, double t) {
  return a + (b - a) * t;
}

}  // namespace pic
