// Art generator: the geometry of the peel. One function gives the cloth's pose for a lift, and
// the key frames (corner points and the second hand's corner) are read off the same poses that
// the sheet strip is drawn from.
#pragma once

#include <vector>

namespace art {

// The cloth at one lift. At rest the hem is the straight bottom edge. Lifted, the hem is held at
// its two corners and sags between them; the cloth below it has turned over, showing its
// lining, down to the fold, the lowest edge of the cloth, which hangs lower in its middle.
struct ClothPose {
  double lift = 0;  // 0 at rest, 1 fully peeled; above 1 only for the last key frame
  double hemY = 0;
  double hemLeftX = 0;
  double hemRightX = 0;
  double sag = 0;
  double foldY = 0;
  double foldLeftX = 0;
  double foldRightX = 0;
  double bulge = 0;
  double roll = 0;  // thickness of the rolled band along the fold

  bool Lifted() const { return lift > 0; }
  // Height of the hem at x (between the corners).
  double HemAt(double x) const;
  // Height of the fold, the cloth's lowest edge, at x (between the fold's ends).
  double FoldAt(double x) const;
};

ClothPose PoseAt(double lift);

// A corner point in client pixels.
struct GripPoint {
  int x;
  int y;
};

// Where the hand holds the right corner, and the second hand the left corner, of a pose.
GripPoint RightGrip(const ClothPose& pose);
GripPoint LeftGrip(const ClothPose& pose);

// One key frame: the lift it shows and its two corner points.
struct KeyFramePoint {
  double lift;
  GripPoint right;
  GripPoint left;
};

// Every key frame, in order. Entry k is the pose drawn in sheet strip row k, for k up to
// count - 2; the last entry lies one step further along the same path.
std::vector<KeyFramePoint> KeyFramePoints();

}  // namespace art
