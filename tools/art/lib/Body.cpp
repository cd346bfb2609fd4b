/*
 * Works out points and widths of a figure from the measurements in s_, keeping no other state.
 * Trunk and leg widths come from height marks through Interpolate, while the arm tapers by the
 * fraction along its length. Arm points are built on ArmDirection, so the hand and the bounds
 * follow any change of arm angle.
 */
#include "Body.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace art {

namespace {

// Linear between the given (height, value) marks, held at the ends.
template <std::size_t N>
double Interpolate(const std::array<Vec2, N>& marks, double y) {
    // Marks must run from the highest to the lowest, with the height in x and the value in y.
    if (y >= marks.front().x) return marks.front().y;
    for (std::size_t i = 1; i < N; ++i) {
        if (y >= marks[i].x) {
            // With the default waist (3.05, 0.5) and hip (2.6, 0.6), y = 2.825 gives t = 0.5 and a
            // half width of 0.55.
            const double t = (y - marks[i - 1].x) / (marks[i].x - marks[i - 1].x);
            return marks[i - 1].y + (marks[i].y - marks[i - 1].y) * t;
        }
    }
    return marks.back().y;
}

}  // namespace

Vec2 Body::HeadPoint(double degrees, double margin) const {
    const Vec2 d = FromAngle(degrees);
    return {d.x * (s_.headRadiusX + margin), s_.headY + d.y * (s_.headRadiusY + margin)};
}

double Body::TrunkHalfWidth(double y) const {
    const std::array<Vec2, 5> marks{Vec2{s_.shoulderY, s_.shoulderHalfWidth},
                                    Vec2{ArmpitY(), s_.chestHalfWidth}, Vec2{s_.waistY, s_.waistHalfWidth},
                                    Vec2{s_.hipY, s_.hipHalfWidth}, Vec2{s_.crotchY, s_.hipHalfWidth * 0.97}};
    return Interpolate(marks, y);
}

Vec2 Body::ArmDirection() const {
    // Straight down is -90 degrees, so the default angle of 26 points the arm at -64, down and to
    // the right.
    return FromAngle(-90.0 + s_.armAngle);
}

Vec2 Body::ArmPoint(double along, double across) const {
    const Vec2 root{s_.shoulderHalfWidth - s_.armHalfWidth * 0.7, s_.shoulderY - s_.armHalfWidth * 1.4};
    return root + ArmDirection() * (s_.armLength * along) + ArmOutward() * across;
}

double Body::ArmHalfWidth(double along) const {
    // The clamp keeps the full width for points slightly behind the shoulder joint.
    return s_.armHalfWidth + (s_.wristHalfWidth - s_.armHalfWidth) * std::clamp(along, 0.0, 1.0);
}

double Body::LegMiddleX(double y) const {
    const double t = std::clamp((s_.crotchY - y) / (s_.crotchY - s_.ankleY), 0.0, 1.0);
    return s_.legTopX + (s_.ankleX - s_.legTopX) * t;
}

double Body::LegHalfWidth(double y) const {
    const std::array<Vec2, 3> marks{Vec2{s_.crotchY, s_.thighHalfWidth}, Vec2{s_.kneeY, s_.kneeHalfWidth},
                                    Vec2{s_.ankleY, s_.ankleHalfWidth}};
    return Interpolate(marks, y);
}

Box Body::Bounds() const {
    Box box;
    box.Add(Vec2{-s_.headRadiusX, s_.headY + s_.headRadiusY});
    box.Add(Vec2{s_.headRadiusX, 0});
    const Vec2 hand = Hand();
    box.Add(Vec2{hand.x + s_.handRadius, hand.y - s_.handRadius});
    box.Add(Vec2{-hand.x - s_.handRadius, hand.y - s_.handRadius});
    const Vec2 foot = Foot();
    box.Add(Vec2{foot.x + s_.footLength * 0.6, 0});
    box.Add(Vec2{-foot.x - s_.footLength * 0.6, 0});
    return box;
}

}  // namespace art
