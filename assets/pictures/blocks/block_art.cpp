/*
 * Paints one 64 x 64 block tile: colour picks the palette and the emblem, finish picks the body
 * outline and its surface, and the pose adds scaling, charge, glints, rings, sweeps and a flash.
 * For each pixel, DrawBlock maps the pixel centre into body coordinates and layers a soft shadow,
 * a pulsing aura for special blocks, the lit surface from Surface, the emblem and the passing
 * light, compositing them with the premultiplied over rule.
 */
#include "pictures/blocks/block_art.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "pictures/kit/exact_math.h"
#include "pictures/kit/light.h"
#include "pictures/kit/shapes.h"

using namespace pic;

namespace {

// Half size of the body: a 42 x 39 block centred in the 64-pixel tile, before pose scaling.
constexpr double kHalfW = 21, kHalfH = 19.5;

struct Palette {
  Rgba light, base, dark;
};

Palette PaletteOf(int colour) {
  // Any colour other than 1 to 4, out-of-range values included, gets the violet palette.
  switch (colour) {
    case 1:  // cyan-blue
      return {Colour(150, 235, 255), Colour(30, 150, 240), Colour(8, 50, 130)};
    case 2:  // yellow
      return {Colour(255, 250, 170), Colour(250, 200, 30), Colour(160, 95, 5)};
    case 3:  // red
      return {Colour(255, 160, 140), Colour(230, 40, 45), Colour(110, 8, 20)};
    case 4:  // green
      return {Colour(180, 255, 160), Colour(50, 190, 60), Colour(10, 85, 25)};
    default:  // violet
      return {Colour(230, 185, 255), Colour(150, 70, 235), Colour(60, 15, 120)};
  }
}

// The emblem's signed distance, in body coordinates (centre 0,0).
double EmblemDistance(int colour, double x, double y) {
  switch (colour) {
    case 1:
      return CircleDistance(x, y, 0, 0, 10);
    case 2: {
      // Function-local statics: each polygon is built once, on the first call that needs it.
      static const std::vector<Point> diamond = RegularPolygon(0, 0, 13, 4, 0);
      return PolygonDistance(x, y, diamond);
    }
    case 3: {
      static const std::vector<Point> triangle = RegularPolygon(0, 2.5, 13.5, 3, 0);
      return PolygonDistance(x, y, triangle) - 0.5;
    }
    case 4:
      return BoxDistance(x, y, 0, 0, 9, 9, 1.5);
    default: {
      static const std::vector<Point> star = StarPolygon(0, 1, 13.5, 5.8, 5, 0);
      return PolygonDistance(x, y, star);
    }
  }
}

// The body's signed distance and, for the faceted finish, which facet a point is on.
double BodyDistance(int finish, double x, double y) {
  switch (finish) {
    case 2: {
      const double box = BoxDistance(x, y, 0, 0, kHalfW, kHalfH, 2.5);
      // Trims the corners with the diamond |x| + |y| <= 32, scaled by 1/sqrt(2) to a true
      // distance; at the box corner (21, 19.5) cut is 8.5 * 0.7071, about 6, so about 6 units come
      // off each corner.
      const double cut = (std::fabs(x) + std::fabs(y) - 32) * 0.7071;
      return std::max(box, cut);
    }
    case 3:
      return BoxDistance(x, y, 0, 0, kHalfW, kHalfH, 14);
    // Finish 1 and any other value take the gloss outline.
    default:
      return BoxDistance(x, y, 0, 0, kHalfW, kHalfH, 8);
  }
}

Rgba Add(Rgba c, float r, float g, float b) {
  return {std::min(1.0f, c.r + r), std::min(1.0f, c.g + g), std::min(1.0f, c.b + b), c.a};
}

Rgba Opaque(Rgba c) {
  return {c.r, c.g, c.b, 1};
}

// The lit colour of the body surface at (x, y), before the emblem.
Rgba Surface(int finish, const Palette& p, double x, double y, double d) {
  // down runs from 0 at the top edge to 1 at the bottom edge; y = 0 gives 0.5, exactly the base
  // colour.
  const float down = static_cast<float>(Clamp01((y + kHalfH) / (2 * kHalfH)));
  Rgba c = down < 0.5f ? Lerp(p.light, p.base, down * 2) : Lerp(p.base, p.dark, (down - 0.5f) * 2);
  if (finish == 2) {
    // A flat table in the middle and bevelled facets round it, lit from the top left.
    const double bevel = 6;
    if (d > -bevel) {
      const double nx = x / kHalfW, ny = y / kHalfH;
      // Rounds the angle of the normalised position to one of eight 45-degree facets.
      const double facet = std::floor((Atan2(ny, nx) / (2 * kPi)) * 8 + 0.5);
      const double a = facet * 2 * kPi / 8;
      // y grows downward, so an up-left facet, with cos and sin both about -0.71, gets lit of
      // about 0.99 and moves 0.79 toward light, while the down-right facet moves about 0.69 toward
      // dark.
      const double lit = -(Cos(a) * 0.6 + Sin(a) * 0.8);  // facing up-left is bright
      c = lit > 0 ? Lerp(c, p.light, static_cast<float>(lit * 0.8))
                  : Lerp(c, p.dark, static_cast<float>(-lit * 0.7));
    } else {
      // The flat table inside the bevel is halfway to light at the centre and fully light where x
      // + y <= -30.
      c = Lerp(p.base, p.light, static_cast<float>(Clamp01(0.5 - (x + y) / 60)));
    }
    return c;
  }
  if (finish == 3) {
    // Pearl: a round, soft sheen with a gold rim.
    const double rx = x / kHalfW, ry = y / kHalfH;
    const double r2 = std::min(1.0, rx * rx + ry * ry);
    c = Lerp(p.light, p.base, static_cast<float>(Clamp01(r2 * 1.1 + ry * 0.3)));
    c = Lerp(c, p.dark, static_cast<float>(Clamp01((r2 - 0.6) * 1.5)));
    const double sheen =
        Falloff(std::sqrt((rx - 0.3) * (rx - 0.3) + (ry - 0.35) * (ry - 0.35)), 0.6);
    c = Lerp(c, Lerp(p.light, Colour(255, 255, 255), 0.3f), static_cast<float>(sheen * 0.35));
    if (d > -3.2) {
      // The gold ramps in over 1.2 units: 0 at d = -3.2 and full from d = -2 outward.
      const float gold = static_cast<float>(Clamp01((d + 3.2) / 1.2));
      const Rgba rim = Lerp(Colour(255, 240, 170), Colour(170, 110, 30),
                            static_cast<float>(Clamp01((y + kHalfH) / (2 * kHalfH))));
      c = Lerp(c, rim, gold);
    }
    return c;
  }
  // Gloss: a darker rim and a bright lacquer shine in the upper left.
  c = Lerp(c, p.dark, static_cast<float>(Clamp01((d + 4) / 4) * 0.6));
  return c;
}

}  // namespace

void DrawBlock(Canvas& canvas, int left, int top, int colour, int finish, const BlockPose& pose) {
  const Palette p = PaletteOf(colour);
  const bool special = pose.charge >= 0;
  // pulse repeats once per unit of charge: 1 at charge 0, 0 at charge 0.5.
  const double pulse = special ? 0.5 + 0.5 * Cos(2 * kPi * pose.charge) : 0;
  for (int py = 0; py < 64; ++py) {
    for (int px = 0; px < 64; ++px) {
      // Pixel centres run from -31.5 to 31.5, and dividing by the pose scale makes a scale above 1
      // enlarge the block.
      const double x = (px + 0.5 - 32) / pose.scale_x, y = (py + 0.5 - 32) / pose.scale_y;
      const double d = BodyDistance(finish, x, y);
      Rgba out;
      // Soft shadow below, and the charge aura of a special block.
      const double shadow_d = BodyDistance(finish, x, y - 2.5);
      out = Scaled(Colour(0, 0, 12), static_cast<float>(0.35 * SoftCoverage(shadow_d, 3)));
      if (special) {
        // The aura fades with distance outside the body only, since d is clamped to 0 inside, at a
        // strength from 0.45 to 0.85 that follows the pulse.
        const float aura = static_cast<float>((0.45 + 0.4 * pulse) * Falloff(std::max(0.0, d), 10));
        const Rgba glow = Scaled(Opaque(Lerp(p.base, p.light, 0.5f)), aura);
        out = {glow.r + out.r * (1 - glow.a), glow.g + out.g * (1 - glow.a),
               glow.b + out.b * (1 - glow.a), glow.a + out.a * (1 - glow.a)};
      }
      const float body = Coverage(d);
      if (body > 0) {
        Rgba c = Surface(finish, p, x, y, d);
        // Only finish 1 gets the shine, so other values that fall to the gloss outline have none.
        if (finish == 1) {
          // The lacquer shine: a soft ellipse at the top left.
          const double hx = (x + 7) / 13, hy = (y + 11) / 6.5;
          const double shine = Falloff(std::sqrt(hx * hx + hy * hy), 1.0);
          c = Lerp(c, Colour(255, 255, 255), static_cast<float>(shine * 0.6));
        }
        // The emblem: a bright face with a dark cut round it.
        const double e = EmblemDistance(colour, x, y);
        // Offsetting by 1.6 covers a band 1.6 units wider than the emblem; the face drawn over it
        // leaves only that band visible as the dark cut.
        const float cut = Coverage(e - 1.6);
        const float face = Coverage(e);
        Rgba emblem_face = Lerp(p.base, Colour(255, 255, 255), finish == 2 ? 0.5f : 0.62f);
        // Pulled fully toward light above y = -19.2 and not at all below y = 4.8.
        emblem_face = Lerp(emblem_face, p.light, static_cast<float>(Clamp01(-y / 24 + 0.2)));
        const double hot = std::min(1.0, pose.emblem_glow + (special ? 0.35 + 0.5 * pulse : 0));
        emblem_face = Lerp(emblem_face, Colour(255, 255, 255), static_cast<float>(hot));
        c = Lerp(c, p.dark, cut * 0.85f);
        c = Lerp(c, emblem_face, face);
        // Light passing over the body.
        float light = 0;
        if (pose.glint >= 0) {
          // g goes from 0 at the top-left body corner to 1 at the bottom-right one, and glint *
          // 1.4 - 0.2 moves the band's centre from -0.2 to 1.2 as glint goes from 0 to 1, so the
          // band starts and ends off the body.
          const double g = (x + y + kHalfW + kHalfH) / (2 * (kHalfW + kHalfH));
          light += 0.38f * Falloff(g - (pose.glint * 1.4 - 0.2), 0.09) *
                   static_cast<float>(Clamp01(0.9 - y / 40));
        }
        if (pose.ring >= 0) {
          const double r = std::sqrt(x * x + y * y);
          light += static_cast<float>(pose.ring_strength * Falloff(r - pose.ring, 5));
        }
        if (pose.sweep_x >= 0) {
          const double s = (x + kHalfW) / (2 * kHalfW);
          light += static_cast<float>(pose.sweep_strength *
                                      Falloff(s - (pose.sweep_x * 1.4 - 0.2), 0.16));
        }
        if (pose.sweep_y >= 0) {
          const double s = (y + kHalfH) / (2 * kHalfH);
          light += static_cast<float>(pose.sweep_strength *
                                      Falloff(s - (pose.sweep_y * 1.4 - 0.2), 0.16));
        }
        if (special) {
          // Two sparks circling the emblem.
          for (int k = 0; k < 2; ++k) {
            // The two sparks are half a turn apart on a 14 by 12 ellipse and circle once per unit
            // of charge.
            const double a = 2 * kPi * pose.charge + k * kPi;
            const double sx = 14 * Cos(a), sy = 12 * Sin(a);
            const double sd = std::sqrt((x - sx) * (x - sx) + (y - sy) * (y - sy));
            light += 0.9f * Falloff(sd, 5);
          }
        }
        // Add clamps each channel at 1 and keeps alpha, so overlapping lights saturate to white
        // instead of overflowing.
        c = Add(c, light, light, light);
        c = Lerp(c, Colour(255, 255, 255), static_cast<float>(pose.flash));
        const Rgba b = Scaled(Opaque(c), body);
        out = {b.r + out.r * (1 - b.a), b.g + out.g * (1 - b.a), b.b + out.b * (1 - b.a),
               b.a + out.a * (1 - b.a)};
      }
      // Assigns rather than blends, so the tile replaces whatever the canvas held in its 64 x 64
      // square.
      canvas.At(left + px, top + py) = out;
    }
  }
}
