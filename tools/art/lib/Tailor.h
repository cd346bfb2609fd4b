#pragma once

#include "Body.h"
#include "Outline.h"

namespace art {

// Pattern pieces fitted to a figure, for the cuts of clothes. `ease` is how far cloth stands off
// the skin (enough to hide the body's ink line), `flare` how much wider a hem is than the body.
// Pieces are whole (both sides) unless they are for the right arm or leg; mirror those.
class Tailor {
  public:
    static constexpr double kEase = 0.07;

    explicit Tailor(const Body& body) : body_(body) {}
    const Body& body() const { return body_; }

    // The trunk of a top from its neckline down to a hem at hemY.
    Outline Top(double neckDepth, double neckWidth, double hemY, double ease = kEase, double flare = 0,
                bool vNeck = false) const;
    // A sleeve on the right arm from the shoulder to `length` (0 shoulder .. 1 wrist).
    Outline Sleeve(double length, double ease = kEase, double flare = 0) const;
    // A band around the right arm at `along`, `depth` long.
    Outline Cuff(double along, double depth, double ease) const;
    // Trousers from topY down to hemY, both legs.
    Outline Trousers(double topY, double hemY, double ease = kEase, double flare = 0) const;
    // A skirt from topY down to hemY, `flare` wider than the hips at the hem.
    Outline Skirt(double topY, double hemY, double flare, double ease = kEase) const;
    // A band across the trunk (a waistband, a belt) centred on y.
    Outline Belt(double y, double height, double ease = kEase) const;
    // A side of the trunk at height y, `ease` out.
    Vec2 Side(double y, double ease = kEase) const { return {body_.TrunkHalfWidth(y) + ease, y}; }
    // The outer side point of the right leg piece at height y (merges with the hips above the crotch).
    Vec2 LegSide(double y, double ease) const;

  private:
    const Body& body_;
};

}  // namespace art
