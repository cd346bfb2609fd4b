#pragma once

#include "Body.h"
#include "Colour.h"
#include "Drawing.h"

namespace art {

// The colours and small traits of a character's own figure.
struct BodyLook {
    Colour skin;
    Colour hair;
    Colour eyes;
    Colour blush;
    Colour underwear;
    bool lashes = false;
    bool freckles = false;
};

// Draws a character's figure: feet, legs, arms, trunk in plain underwear, neck, ears, head, face and
// a close-cropped cap of hair (so that a character without a hair item never looks bald).
class BodyPainter {
  public:
    static Drawing Paint(const Body& body, const BodyLook& look);

  private:
    static void Legs(Drawing& d, const Body& body, const BodyLook& look);
    static void Arms(Drawing& d, const Body& body, const BodyLook& look);
    static void Trunk(Drawing& d, const Body& body, const BodyLook& look);
    static void Head(Drawing& d, const Body& body, const BodyLook& look);
    static void Face(Drawing& d, const Body& body, const BodyLook& look);
    static void HairCap(Drawing& d, const Body& body, const BodyLook& look);
};

}  // namespace art
