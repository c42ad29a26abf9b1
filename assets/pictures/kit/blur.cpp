/*
 * Blurs a canvas in place with three rounds of box passes, each round running along every row and
 * then along every column. Every line is copied to a shared scratch buffer and rebuilt from a
 * running window sum. Pixels outside the picture count as clear, so content fades out at the
 * edges.
 */
#include "pictures/kit/blur.h"

#include <vector>

namespace pic {
namespace {

// One box pass along a line of n pixels, `step` apart in the buffer.
void BoxLine(Rgba* line, int n, int step, int radius, std::vector<Rgba>& scratch) {
  // The line is overwritten as it goes, so the running sum reads the original values from this
  // copy.
  scratch.assign(n, Rgba{});
  for (int i = 0; i < n; ++i) scratch[i] = line[static_cast<size_t>(i) * step];
  Rgba sum;
  const float k = 1.0f / (2 * radius + 1);
  auto add = [&](int i, float sign) {
    if (i < 0 || i >= n) return;
    const Rgba& c = scratch[i];
    sum = {sum.r + sign * c.r, sum.g + sign * c.g, sum.b + sign * c.b, sum.a + sign * c.a};
  };
  // The sum is primed with the window [-radius, radius - 1]. Each step adds the sample at i +
  // radius, writes the average, and removes the sample at i - radius. Samples outside the line add
  // nothing.
  for (int i = -radius; i < radius; ++i) add(i, 1);
  for (int i = 0; i < n; ++i) {
    add(i + radius, 1);
    Rgba out = Scaled(sum, k);
    // Floating-point subtraction can leave a tiny negative alpha, which is clamped to 0.
    if (out.a < 0) out.a = 0;
    line[static_cast<size_t>(i) * step] = out;
    add(i - radius, -1);
  }
}

}  // namespace

void Blur(Canvas& canvas, int radius) {
  if (radius <= 0) return;
  std::vector<Rgba> scratch;
  const int w = canvas.Width(), h = canvas.Height();
  for (int pass = 0; pass < 3; ++pass) {
    for (int y = 0; y < h; ++y) BoxLine(&canvas.At(0, y), w, 1, radius, scratch);
    for (int x = 0; x < w; ++x) BoxLine(&canvas.At(x, 0), h, w, radius, scratch);
  }
}

}  // namespace pic
