/*
 * Paints a square icon from shapes measured in fractions of its width, so one picture serves every
 * size. `Picture` lists the layers from back to front, each a signed-distance function with a
 * colour. `Paint` tests sixteen points in each pixel, takes the topmost layer at each and averages
 * them into RGBA bytes, row by row from the top, with colour not multiplied by alpha.
 */
#include "IconPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace icongen {
namespace {

struct Point {
  double x;
  double y;
};

struct Colour {
  double r, g, b;
};

// Takes 0xRRGGBB; the red of 0x3FA7A0 is 0x3F, 63 / 255, about 0.247.
constexpr Colour Hex(std::uint32_t rgb) {
  return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
}

// The game's palette.
constexpr Colour kTeal = Hex(0x3FA7A0);
constexpr Colour kWhite = Hex(0xFFFFFF);
constexpr Colour kCream = Hex(0xF6E7C8);
constexpr Colour kCoral = Hex(0xF07C5A);
constexpr Colour kWood = Hex(0xB9825A);
constexpr Colour kSky = Hex(0xCFE8F2);
constexpr Colour kSun = Hex(0xFFD166);
constexpr Colour kInk = Hex(0x3B2A20);

/// Signed distance, in icon widths, from a point to a shape: negative inside.
using Shape = std::function<double(Point)>;

Shape Box(Point centre, Point half, double radius) {
  return [=](Point p) {
    // Measures to a box shrunk by `radius`, then takes `radius` off again, which rounds the
    // corners without changing the size. For the tile (half 0.46, radius 0.2) the point (0.96,
    // 0.5) gives qx 0.2 and qy -0.26, so 0.2 - 0.2 = 0: on the edge. `radius` must not exceed the
    // smaller half.
    double qx = std::abs(p.x - centre.x) - half.x + radius;
    double qy = std::abs(p.y - centre.y) - half.y + radius;
    double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
    return outside + std::min(std::max(qx, qy), 0.0) - radius;
  };
}

Shape Circle(Point centre, double radius) {
  return [=](Point p) { return std::hypot(p.x - centre.x, p.y - centre.y) - radius; };
}

/// A triangle with its corners rounded by `radius`.
Shape Triangle(std::array<Point, 3> corners, double radius) {
  return [=](Point p) {
    double best = 1e9;
    double sign = 1;
    int inside = 0;
    for (int i = 0; i < 3; ++i) {
      Point a = corners[static_cast<std::size_t>(i)];
      Point b = corners[static_cast<std::size_t>((i + 1) % 3)];
      double ex = b.x - a.x, ey = b.y - a.y;
      double wx = p.x - a.x, wy = p.y - a.y;
      // Clamping keeps the nearest point on the edge itself, so past its ends the distance is to a
      // corner. Two equal corners would divide by zero.
      double t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0, 1.0);
      best = std::min(best, std::hypot(wx - ex * t, wy - ey * t));
      if (ex * wy - ey * wx > 0) ++inside;
    }
    // A point is inside when it lies on the same side of all three edges; accepting 0 as well as 3
    // makes the corner order irrelevant.
    if (inside == 3 || inside == 0) sign = -1;
    // The rounding grows the shape outwards: the roof's tip at y 0.2 reaches up to 0.175.
    return sign * best - radius;
  };
}

Shape Grown(Shape shape, double by) {
  return [=](Point p) { return shape(p) - by; };
}

struct Layer {
  Shape shape;
  Colour colour;
};

std::vector<Layer> Picture() {
  Shape tile = Box({0.5, 0.5}, {0.46, 0.46}, 0.2);
  Shape roof = Triangle({Point{0.5, 0.2}, Point{0.82, 0.5}, Point{0.18, 0.5}}, 0.025);
  Shape body = Box({0.5, 0.64}, {0.22, 0.16}, 0.03);
  Shape door = Box({0.5, 0.71}, {0.06, 0.09}, 0.03);
  Shape window = Box({0.36, 0.6}, {0.045, 0.045}, 0.012);
  Shape coin = Circle({0.76, 0.76}, 0.12);
  constexpr double kOutline = 0.018;
  // Order matters, as later layers cover earlier ones. Both ink outlines of the house come before
  // its fills, so no dark line is left where roof and body meet.
  return {
      {Grown(tile, kOutline), kWhite},
      {tile, kTeal},
      {Grown(body, kOutline), kInk},
      {Grown(roof, kOutline), kInk},
      {body, kCream},
      {door, kWood},
      {window, kSky},
      {roof, kCoral},
      {Grown(coin, kOutline), kInk},
      {coin, kSun},
      {Circle({0.76, 0.76}, 0.075), Hex(0xF2B84B)},
      {Circle({0.76, 0.76}, 0.055), kSun},
  };
}

}  // namespace

std::vector<std::uint8_t> IconPainter::Paint(int size) {
  constexpr int kSamples = 4;
  const std::vector<Layer> layers = Picture();
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * size * 4, 0);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      double r = 0, g = 0, b = 0, a = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          Point p{(x + (sx + 0.5) / kSamples) / size, (y + (sy + 0.5) / kSamples) / size};
          const Layer* top = nullptr;
          for (const Layer& layer : layers) {
            // No early exit: the last layer that covers the point is the one seen.
            if (layer.shape(p) <= 0) top = &layer;
          }
          if (top == nullptr) continue;
          r += top->colour.r;
          g += top->colour.g;
          b += top->colour.b;
          a += 1;
        }
      }
      std::size_t at = (static_cast<std::size_t>(y) * size + x) * 4;
      auto channel = [](double value) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255));
      };
      // Colour is averaged over the covered samples only, so edges do not darken. Four white
      // samples of sixteen give colour 255 and alpha 0.25, stored as 64. Pixels with no cover stay
      // at zero.
      if (a > 0) {
        rgba[at] = channel(r / a);
        rgba[at + 1] = channel(g / a);
        rgba[at + 2] = channel(b / a);
      }
      rgba[at + 3] = channel(a / (kSamples * kSamples));
    }
  }
  return rgba;
}

}  // namespace icongen
