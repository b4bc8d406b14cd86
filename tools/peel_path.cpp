// Art generator: the geometry of the peel.
#include "peel_path.h"

#include <cmath>

#include "art_parameters.h"

namespace art {

namespace {

double Parabola(double x, double left, double right) {
  const double half = (right - left) / 2.0;
  const double t = (x - (left + right) / 2.0) / half;
  return t * t >= 1.0 ? 0.0 : 1.0 - t * t;
}

GripPoint Rounded(double x, double y) {
  return GripPoint{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
}

}  // namespace

double ClothPose::HemAt(double x) const { return hemY + sag * Parabola(x, hemLeftX, hemRightX); }

double ClothPose::FoldAt(double x) const {
  return foldY + bulge * Parabola(x, foldLeftX, foldRightX);
}

ClothPose PoseAt(double lift) {
  const ClothShape& c = kCloth;
  const PeelPath& p = kPeel;
  ClothPose pose;
  pose.lift = lift;
  // The corners rise evenly, so the key frames are evenly spaced along the hand's way.
  pose.hemY = c.bottom - (c.bottom - p.hemTop) * lift;
  pose.hemLeftX = c.left - p.spread * lift;
  pose.hemRightX = c.right + p.spread * lift;
  const double held = std::sqrt(std::fmin(lift, 1.0));
  pose.sag = p.sag * held;
  // The fold rises at under half the speed of the hem at first, then catches up as the cloth bunches.
  const double foldRise = 0.45 * lift + 0.55 * lift * lift;
  pose.foldY = c.bottom - (c.bottom - p.foldTop) * foldRise;
  pose.foldLeftX = c.left - p.foldSpread * lift;
  pose.foldRightX = c.right + p.foldSpread * lift;
  pose.bulge = p.bulge * held;
  pose.roll = p.rollMin + (p.rollMax - p.rollMin) * std::fmin(lift, 1.0);
  return pose;
}

GripPoint RightGrip(const ClothPose& pose) {
  // At rest the corner is the bottom-right one of the cloth; lifted, the hem is the top edge of
  // the turned-over part, so the point lies just below it.
  const double inset = kPeel.gripInset;
  if (!pose.Lifted()) return Rounded(pose.hemRightX - inset, pose.hemY - inset);
  return Rounded(pose.hemRightX - inset, pose.hemY + inset - 1.0);
}

GripPoint LeftGrip(const ClothPose& pose) {
  const double inset = kPeel.gripInset;
  if (!pose.Lifted()) return Rounded(pose.hemLeftX + inset, pose.hemY - inset);
  return Rounded(pose.hemLeftX + inset, pose.hemY + inset - 1.0);
}

std::vector<KeyFramePoint> KeyFramePoints() {
  // Entry 0 is the rest; entry 1 lies a fraction of a step above it, close enough that the
  // cursor box set on the press barely moves the hand; entries 2 .. count - 2 follow at even
  // steps up to the fully peeled pose, and the last entry one step beyond.
  const int count = kKeyFrameCount;
  const double step = 1.0 / (count - 3 + kPeel.firstStep);
  std::vector<KeyFramePoint> points;
  for (int k = 0; k < count; ++k) {
    double lift = 0.0;
    if (k >= 1 && k <= count - 2) lift = (k - 1 + kPeel.firstStep) * step;
    if (k == count - 1) lift = 1.0 + step;
    const ClothPose pose = PoseAt(lift);
    points.push_back(KeyFramePoint{lift, RightGrip(pose), LeftGrip(pose)});
  }
  return points;
}

}  // namespace art
