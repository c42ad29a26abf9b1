// The picture being drawn: premultiplied RGBA in floats, 0..1 per channel. Shapes are
// painted through coverage (0..1 per pixel), composited over, added as light or cut away.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace pic {

struct Rgba {
  float r = 0, g = 0, b = 0, a = 0;
};

// A straight (not premultiplied) colour from 0..255 components.
Rgba Colour(int r, int g, int b, int a = 255);
Rgba Scaled(Rgba c, float k);
Rgba Lerp(Rgba a, Rgba b, float t);

class Canvas {
 public:
  Canvas(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  Rgba& At(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  const Rgba& At(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  void Fill(Rgba c);
  // Paints colour(x, y) (premultiplied, as Colour gives it) over the picture wherever coverage(x,
  // y) > 0, for pixel centres inside the box [x0, x1) x [y0, y1) clipped to the picture.
  void Over(int x0, int y0, int x1, int y1, const std::function<float(float, float)>& coverage,
            const std::function<Rgba(float, float)>& colour);
  // The same, adding the light (colour x alpha x coverage) instead.
  void Add(int x0, int y0, int x1, int y1, const std::function<float(float, float)>& coverage,
           const std::function<Rgba(float, float)>& colour);
  // Composites another canvas over this one with its top left at (left, top).
  void Draw(const Canvas& other, int left, int top, float alpha = 1);

  // A copy scaled by area averaging (or point sampling when growing).
  Canvas Resized(int width, int height) const;

 private:
  void Paint(int x0, int y0, int x1, int y1, const std::function<float(float, float)>& coverage,
             const std::function<Rgba(float, float)>& colour, bool add);

  int width_;
  int height_;
  std::vector<Rgba> pixels_;
};

}  // namespace pic
