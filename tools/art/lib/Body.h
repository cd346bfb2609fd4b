#pragma once

#include "Box.h"
#include "Vec2.h"

namespace art {

// The measurements of a character's figure in world units, with the origin on the ground midway
// between the feet. Read from the character data.
struct BodyShape {
    double headY = 5.0;  // centre of the head
    double headRadiusX = 1.15;
    double headRadiusY = 1.05;
    double neckHalfWidth = 0.22;
    double shoulderY = 3.85;  // top of the shoulders beside the neck
    double shoulderHalfWidth = 0.62;
    double chestHalfWidth = 0.56;
    double waistY = 3.05;
    double waistHalfWidth = 0.5;
    double hipY = 2.6;
    double hipHalfWidth = 0.6;
    double crotchY = 2.3;
    double kneeY = 1.3;
    double ankleY = 0.3;
    double legTopX = 0.3;  // centre of each leg at the crotch
    double ankleX = 0.36;  // centre of each leg at the ankle
    double thighHalfWidth = 0.27;
    double kneeHalfWidth = 0.2;
    double ankleHalfWidth = 0.16;
    double armAngle = 26;  // degrees out from hanging straight down
    double armLength = 1.45;
    double armHalfWidth = 0.14;
    double wristHalfWidth = 0.11;
    double handRadius = 0.19;
    double footLength = 0.5;
    double footHeight = 0.28;
    double eyeX = 0.42;  // from the middle of the face
    double eyeY = -0.1;  // from the head centre
    double eyeRadiusX = 0.15;
    double eyeRadiusY = 0.2;
};

// Landmarks of a figure for the drawing of the body and the cutting of clothes. Positions are for
// the character's right-hand side as seen on screen (x > 0); the left side is the mirror image.
class Body {
  public:
    explicit Body(const BodyShape& shape) : s_(shape) {}

    const BodyShape& shape() const { return s_; }
    Vec2 HeadCentre() const { return {0, s_.headY}; }
    double HeadTop() const { return s_.headY + s_.headRadiusY; }
    double ChinY() const { return s_.headY - s_.headRadiusY; }
    // A point on the head's outline at `degrees` (0 = right, 90 = top), pushed out by `margin`.
    Vec2 HeadPoint(double degrees, double margin = 0) const;
    Vec2 Eye() const { return {s_.eyeX, s_.headY + s_.eyeY}; }
    double ArmpitY() const { return s_.shoulderY - 0.5; }
    Vec2 Shoulder() const { return {s_.shoulderHalfWidth, s_.shoulderY - 0.12}; }

    // Half the width of the trunk at height y (armpit down to the crotch).
    double TrunkHalfWidth(double y) const;

    // The arm: `along` 0 at the shoulder joint to 1 at the wrist; `across` > 0 towards the outer
    // (upper) side of the arm, < 0 towards the trunk.
    Vec2 ArmPoint(double along, double across) const;
    Vec2 ArmDirection() const;
    Vec2 ArmOutward() const { return ArmDirection().Perpendicular(); }
    double ArmHalfWidth(double along) const;
    Vec2 Hand() const { return ArmPoint(1, 0) + ArmDirection() * (s_.handRadius * 0.75); }

    // The leg at height y: its middle, and half its width.
    double LegMiddleX(double y) const;
    double LegHalfWidth(double y) const;
    Vec2 LegOuter(double y, double margin = 0) const { return {LegMiddleX(y) + LegHalfWidth(y) + margin, y}; }
    Vec2 LegInner(double y, double margin = 0) const { return {LegMiddleX(y) - LegHalfWidth(y) - margin, y}; }
    Vec2 Foot() const { return {s_.ankleX + 0.06, s_.footHeight * 0.5}; }

    // The whole figure's extent, hands and feet included.
    Box Bounds() const;

  private:
    BodyShape s_;
};

}  // namespace art
