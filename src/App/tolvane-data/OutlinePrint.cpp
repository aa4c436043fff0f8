/*
 * Reduces a picture to a grid of edge strengths and correlates two such grids. MakeOutlinePrint
 * shrinks the brightness to 128 pixels across, then sums its gradients over 2 x 2 pixels; Likeness
 * compares the results cell by cell, which needs grids of equal size.
 */
#include "App/tolvane-data/OutlinePrint.h"

#include <algorithm>
#include <cmath>

namespace Tolvane::DataCheck {

namespace {
constexpr int kAcross = 128;  // pixels across before the edges are taken
}

OutlinePrint MakeOutlinePrint(const std::vector<uint8_t>& rgba, int width, int height) {
  OutlinePrint print;
  if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) return print;
  const int w = kAcross;
  // A 256 x 64 picture gives h = 32 and a print of 64 x 16 cells. At least 2 rows keep
  // print.height from becoming 0 for very flat pictures.
  const int h = std::max(2, static_cast<int>(std::lround(static_cast<double>(height) * kAcross / width)));
  // Brightness weighed by opacity, each small pixel the mean of the picture's
  // pixels it covers (at least one).
  std::vector<double> lum(static_cast<size_t>(w) * h, 0.0);
  for (int y = 0; y < h; ++y) {
    const int y0 = y * height / h, y1 = std::max(y0 + 1, (y + 1) * height / h);
    for (int x = 0; x < w; ++x) {
      const int x0 = x * width / w, x1 = std::max(x0 + 1, (x + 1) * width / w);
      double sum = 0;
      for (int sy = y0; sy < y1; ++sy)
        for (int sx = x0; sx < x1; ++sx) {
          const uint8_t* p = &rgba[(static_cast<size_t>(sy) * width + sx) * 4];
          sum += (0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]) * p[3] / 255.0;
        }
      lum[static_cast<size_t>(y) * w + x] = sum / ((y1 - y0) * (x1 - x0));
    }
  }
  print.width = w / 2;
  print.height = h / 2;
  print.cells.assign(static_cast<size_t>(print.width) * print.height, 0.0f);
  // The outermost pixels are left out because the differences need a neighbour on both sides.
  // Pixels 2 and 3 of a row add to cell 1.
  for (int y = 1; y + 1 < h; ++y)
    for (int x = 1; x + 1 < w; ++x) {
      const auto at = [&](int xx, int yy) { return lum[static_cast<size_t>(yy) * w + xx]; };
      const double gx = at(x + 1, y) - at(x - 1, y), gy = at(x, y + 1) - at(x, y - 1);
      const int cx = x / 2, cy = y / 2;
      if (cx < print.width && cy < print.height)
        print.cells[static_cast<size_t>(cy) * print.width + cx] += static_cast<float>(std::sqrt(gx * gx + gy * gy));
    }
  return print;
}

double Likeness(const OutlinePrint& a, const OutlinePrint& b) {
  if (a.width != b.width || a.height != b.height || a.cells.empty()) return 0;
  const size_t n = a.cells.size();
  double ma = 0, mb = 0;
  for (size_t i = 0; i < n; ++i) {
    ma += a.cells[i];
    mb += b.cells[i];
  }
  ma /= static_cast<double>(n);
  mb /= static_cast<double>(n);
  // Taking off the mean and dividing by the spread cancels a uniform change of strength: cells 1,
  // 2, 3 and 2, 4, 6 give 4 / sqrt(2 * 8) = 1.
  double ab = 0, aa = 0, bb = 0;
  for (size_t i = 0; i < n; ++i) {
    const double da = a.cells[i] - ma, db = b.cells[i] - mb;
    ab += da * db;
    aa += da * da;
    bb += db * db;
  }
  // Cells that are all equal have no spread, and the division would be by 0.
  if (aa <= 0 || bb <= 0) return 0;
  return ab / std::sqrt(aa * bb);
}

}  // namespace Tolvane::DataCheck
