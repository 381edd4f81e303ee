// The geometry of a fish in one pose: body outline, tail, fins and the body's own
// (along, across) coordinates that markings are laid out in. Units: body length = 1,
// the fish faces right (nose at x = +0.5, tail base at x = -0.5), y grows downwards.
#pragma once
#include <vector>

#include "art/canvas.h"
#include "art/fish_types.h"

namespace art {

struct FishPose {
  double phase = 0;  // swim cycle, radians: tail and fins move with sin(phase)
  bool dead = false; // limp fins, straight spine
};

class FishShape {
 public:
  FishShape(const FishType& type, FishPose pose);

  // A point on the body: u along (0 tail base .. 1 nose), v across (-1 belly edge,
  // 0 spine, +1 back edge); |v| > 1 lies outside the body.
  Point at(double u, double v) const;
  double spineY(double u) const;
  double halfTop(double u) const;
  double halfBottom(double u) const;

  const std::vector<Point>& body() const { return body_; }
  const std::vector<Point>& tail() const { return tail_; }
  const std::vector<Point>& dorsal() const { return dorsal_; }
  const std::vector<Point>& anal() const { return anal_; }
  const std::vector<Point>& pectoral() const { return pectoral_; }
  const std::vector<Point>& pelvic() const { return pelvic_; }
  // Lines from the fin base to its edge, drawn as the fin's rays.
  const std::vector<std::pair<Point, Point>>& rays() const { return rays_; }
  Point eye() const { return eye_; }
  double eyeRadius() const { return eyeRadius_; }
  Point mouth() const { return mouth_; }
  Point tailBase() const { return tailBase_; }
  double tailAngle() const { return tailAngle_; }

  // Bounding box of everything drawn (without glow or sparkles).
  void bounds(double& x0, double& y0, double& x1, double& y1) const;

 private:
  void buildBody();
  void buildTail();
  void buildFin(const FinDef& fin, bool top, std::vector<Point>& out);
  void buildSideFins();

  const FishType& type_;
  FishPose pose_;
  std::vector<Point> body_, tail_, dorsal_, anal_, pectoral_, pelvic_;
  std::vector<std::pair<Point, Point>> rays_;
  Point eye_, mouth_, tailBase_;
  double eyeRadius_ = 0, tailAngle_ = 0;
};

}  // namespace art
