// The glow round a fully painted area, in eight pieces: four edges and four corners.
// Each piece is drawn at a fixed offset from a painted cell, so the light must sit where
// the cell's border falls in the picture: edges are bands 46 (along a row) or 42 (along a
// column) pixels long that tile exactly with the next cell's, corners are quarter rounds
// that continue the bands.
#include <cmath>
#include <string>

#include "pictures/kit/exact_math.h"
#include "pictures/kit/light.h"
#include "pictures/picture_groups.h"

using namespace pic;

namespace {

// Brightness at `d` pixels outside the area's border.
double Profile(double d) {
  if (d < 0) return 0;
  const double t = Clamp01(1 - d / 40);
  return t * t * (0.35 + 0.65 * t);
}

// A piece is given by its light as a function of the pixel centre.
template <typename Light>
Canvas Piece(Light light) {
  Canvas c(64, 64);
  const Rgba colour = Colour(150, 225, 255);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      c.At(x, y) = Scaled(colour, static_cast<float>(light(x + 0.5, y + 0.5)));
    }
  }
  return c;
}

double Corner(double x, double y, double cx, double cy) {
  return Profile(std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)));
}

}  // namespace

void MakeOutlineGlows(PictureSet& set) {
  // In each picture the border of the cell lies on one side (edges) or one corner
  // (corners); the span of a row edge is x 0..46, of a column edge y 0..42.
  const Canvas pieces[8] = {
      Piece([](double x, double y) { return x < 46 ? Profile(64 - y) : 0; }),  // 1 top
      Piece([](double x, double y) { return y < 42 ? Profile(x) : 0; }),       // 2 right
      Piece([](double x, double y) { return x < 46 ? Profile(y) : 0; }),       // 3 bottom
      Piece([](double x, double y) { return y < 42 ? Profile(64 - x) : 0; }),  // 4 left
      Piece([](double x, double y) { return Corner(x, y, 0, 64); }),           // 5 top right
      Piece([](double x, double y) { return Corner(x, y, 0, 0); }),            // 6 bottom right
      Piece([](double x, double y) { return Corner(x, y, 64, 0); }),           // 7 bottom left
      Piece([](double x, double y) { return Corner(x, y, 64, 64); }),          // 8 top left
  };
  for (int i = 0; i < 8; ++i) {
    set.Add("gfx/glow/glow" + std::to_string(i + 1) + ".png", pieces[i], PngType::kRgb);
  }
}
