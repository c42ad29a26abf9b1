/*
 * Colour helpers and the pixel grid, all in premultiplied floats. Paint is the one routine behind
 * Over and Add; it samples caller-given coverage and colour functions at pixel centres. Draw
 * composites a whole canvas, and Resized box-averages one.
 */
#include "pictures/kit/canvas.h"

#include <algorithm>

namespace pic {

// Premultiplies by alpha; for example, Colour(255, 0, 0, 128) gives about (0.502, 0, 0, 0.502).
Rgba Colour(int r, int g, int b, int a) {
  const float alpha = a / 255.0f;
  return {r / 255.0f * alpha, g / 255.0f * alpha, b / 255.0f * alpha, alpha};
}

Rgba Scaled(Rgba c, float k) {
  return {c.r * k, c.g * k, c.b * k, c.a * k};
}

Rgba Lerp(Rgba a, Rgba b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

// Every pixel starts as Rgba{}, which is all zeros, meaning clear.
Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {}

void Canvas::Fill(Rgba c) {
  std::fill(pixels_.begin(), pixels_.end(), c);
}

void Canvas::Paint(int x0, int y0, int x1, int y1,
                   const std::function<float(float, float)>& coverage,
                   const std::function<Rgba(float, float)>& colour, bool add) {
  // The box is clipped to the picture, so any box is accepted.
  x0 = std::max(x0, 0), y0 = std::max(y0, 0);
  x1 = std::min(x1, width_), y1 = std::min(y1, height_);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const float px = x + 0.5f, py = y + 0.5f;
      const float cov = coverage(px, py);
      if (cov <= 0) continue;
      // Coverage above 1 is capped, so it cannot brighten the colour.
      const Rgba c = Scaled(colour(px, py), std::min(cov, 1.0f));
      Rgba& d = At(x, y);
      // Light adds up to full opacity; paint covers what is beneath.
      const float keep = add ? 1 : 1 - c.a;
      // Over is premultiplied source-over: d = c + d (1 - c.a). Add keeps d whole and sums the
      // colour; only alpha is capped at 1.
      const float alpha = add ? std::min(1.0f, d.a + c.a) : c.a + d.a * keep;
      d = {c.r + d.r * keep, c.g + d.g * keep, c.b + d.b * keep, alpha};
    }
  }
}

void Canvas::Over(int x0, int y0, int x1, int y1,
                  const std::function<float(float, float)>& coverage,
                  const std::function<Rgba(float, float)>& colour) {
  Paint(x0, y0, x1, y1, coverage, colour, false);
}

void Canvas::Add(int x0, int y0, int x1, int y1, const std::function<float(float, float)>& coverage,
                 const std::function<Rgba(float, float)>& colour) {
  Paint(x0, y0, x1, y1, coverage, colour, true);
}

void Canvas::Draw(const Canvas& other, int left, int top, float alpha) {
  for (int y = 0; y < other.height_; ++y) {
    for (int x = 0; x < other.width_; ++x) {
      if (!Inside(left + x, top + y)) continue;
      const Rgba c = Scaled(other.At(x, y), alpha);
      // Pixels that are entirely zero leave the destination unchanged.
      if (c.a <= 0 && c.r <= 0 && c.g <= 0 && c.b <= 0) continue;
      Rgba& d = At(left + x, top + y);
      const float keep = 1 - c.a;
      d = {c.r + d.r * keep, c.g + d.g * keep, c.b + d.b * keep, c.a + d.a * keep};
    }
  }
}

Canvas Canvas::Resized(int width, int height) const {
  Canvas out(width, height);
  const float sx = static_cast<float>(width_) / width;
  const float sy = static_cast<float>(height_) / height;
  for (int y = 0; y < height; ++y) {
    // Each output pixel averages the source block [xa, xb) x [ya, yb). Halving 128 to 64 makes
    // pixel 5 average source pixels 10 and 11.
    const int ya = static_cast<int>(y * sy);
    // The max makes each block at least one pixel wide: growing 64 to 128 gives sx = 0.5, so x = 5
    // samples only source pixel 2.
    const int yb = std::max(ya + 1, std::min(height_, static_cast<int>((y + 1) * sy)));
    for (int x = 0; x < width; ++x) {
      const int xa = static_cast<int>(x * sx);
      const int xb = std::max(xa + 1, std::min(width_, static_cast<int>((x + 1) * sx)));
      Rgba sum;
      for (int v = ya; v < yb; ++v) {
        for (int u = xa; u < xb; ++u) {
          const Rgba& c = At(u, v);
          sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a};
        }
      }
      out.At(x, y) = Scaled(sum, 1.0f / ((yb - ya) * (xb - xa)));
    }
  }
  return out;
}

}  // namespace pic
