// The level map's road: one winding sandy road from the bottom edge to the top edge of
// the 1080x1920 map, and the places of a page's level buttons on it. The map scene puts
// its buttons here and the art generator paints the road from the same numbers, so the
// two cannot drift apart. Header only and free of the engine: art/ includes it without
// linking a game module.
//
// Canvas units: origin at the centre, y up. The road runs in rows, left to right on
// even rows and back on odd ones, joined by half-circle turns at the ends; it comes in
// from the bottom on the left and leaves at the top on the right.
#pragma once
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace bub::maproad {

struct Point {
  float x = 0, y = 0;
};

inline constexpr int kColumns = 4;
inline constexpr int kRows = 5;
inline constexpr int kButtonsPerPage = kColumns * kRows;
inline constexpr float kColumnGap = 220;
inline constexpr float kRowGap = 265;
inline constexpr float kFirstRowY = -560;
inline constexpr float kTurnRadius = kRowGap / 2;
inline constexpr float kEndX = kColumnGap * (kColumns - 1) / 2;  // the outer columns' x
inline constexpr float kHalfWidth = 60;                         // the sand, kerb included
inline constexpr float kHalfHeight = 960;                       // the map's top and bottom edge

// The centre of the button of the page's `indexOnPage`-th level (0 at the bottom left).
inline Point buttonCentre(int indexOnPage) {
  const int i = std::clamp(indexOnPage, 0, kButtonsPerPage - 1);
  const int row = i / kColumns;
  int col = i % kColumns;
  if (row % 2 == 1) col = kColumns - 1 - col;
  return {-kEndX + kColumnGap * static_cast<float>(col), kFirstRowY + kRowGap * static_cast<float>(row)};
}

// The road's centre line from the bottom edge to the top edge, as points close enough
// together (at most `step` apart on the turns) to be drawn or measured as straight pieces.
inline std::vector<Point> centreLine(float step = 8) {
  std::vector<Point> line;
  constexpr float kPi = 3.14159265358979f;
  const int turnSteps = std::max(2, static_cast<int>(std::ceil(kPi * kTurnRadius / std::max(1.0f, step))));
  auto arc = [&](Point c, float from, float to, int steps) {
    for (int k = 1; k <= steps; ++k) {
      const float a = from + (to - from) * static_cast<float>(k) / static_cast<float>(steps);
      line.push_back({c.x + kTurnRadius * std::cos(a), c.y + kTurnRadius * std::sin(a)});
    }
  };
  // Up from the bottom edge on the left, a quarter turn into the first row.
  line.push_back({-kEndX - kTurnRadius, -kHalfHeight});
  line.push_back({-kEndX - kTurnRadius, kFirstRowY - kTurnRadius});
  arc({-kEndX, kFirstRowY - kTurnRadius}, kPi, kPi / 2, turnSteps / 2);
  for (int row = 0; row < kRows; ++row) {
    const float y = kFirstRowY + kRowGap * static_cast<float>(row);
    const float side = row % 2 == 0 ? 1.0f : -1.0f;  // the end this row runs to
    line.push_back({side * kEndX, y});
    if (row + 1 < kRows) {
      // Half a turn round to the next row: on the right it bulges right, on the left left.
      if (side > 0) arc({kEndX, y + kTurnRadius}, -kPi / 2, kPi / 2, turnSteps);
      else arc({-kEndX, y + kTurnRadius}, -kPi / 2, -3 * kPi / 2, turnSteps);
    }
  }
  // A quarter turn out of the last row and up to the top edge.
  const float lastY = kFirstRowY + kRowGap * (kRows - 1);
  const float out = (kRows - 1) % 2 == 0 ? 1.0f : -1.0f;
  if (out > 0) arc({kEndX, lastY + kTurnRadius}, -kPi / 2, 0, turnSteps / 2);
  else arc({-kEndX, lastY + kTurnRadius}, -kPi / 2, -kPi, turnSteps / 2);
  line.push_back({out * (kEndX + kTurnRadius), kHalfHeight});
  return line;
}

// How far `p` lies from the road's centre line.
inline float distanceToRoad(Point p, const std::vector<Point>& line) {
  float best = std::numeric_limits<float>::max();
  for (std::size_t i = 1; i < line.size(); ++i) {
    const Point a = line[i - 1], b = line[i];
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float len2 = dx * dx + dy * dy;
    const float t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0f, 1.0f) : 0.0f;
    best = std::min(best, std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy)));
  }
  return best;
}

}  // namespace bub::maproad
