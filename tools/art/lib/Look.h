#pragma once

#include <string>

#include "Colour.h"
#include "Drawing.h"
#include "Style.h"

namespace art {

// The colours an item is drawn in, by role, and whether this is its tintable look. In the tintable
// look every role becomes a light neutral, so that a tint shows its own colour, and fixed colours
// (soles, lenses, gold) keep only their lightness.
class Look {
  public:
    Look(Colour main, Colour second, Colour detail, Pattern pattern, std::string variant, bool editable)
        : main_(main),
          second_(second),
          detail_(detail),
          pattern_(pattern),
          variant_(std::move(variant)),
          editable_(editable) {}

    Look Editable() const { return {main_, second_, detail_, pattern_, variant_, true}; }

    Colour Main() const { return editable_ ? style::kEditableMain : main_; }
    Colour Second() const { return editable_ ? style::kEditableSecond : second_; }
    Colour Detail() const { return editable_ ? style::kEditableDetail : detail_; }
    Colour Fixed(Colour c) const;
    // The item's print in this look's colours.
    Pattern Print() const;
    const std::string& variant() const { return variant_; }
    bool editable() const { return editable_; }

    // A shaded, inked shape in a colour of this look, with the item's print when `printed`.
    Shape Cloth(Outline outline, Colour colour, bool printed = false) const;
    Shape Trim(Outline outline, Colour colour) const;  // small parts: flat, inked
    Shape Seam(Outline line) const;                    // a thin ink line

  private:
    Colour main_;
    Colour second_;
    Colour detail_;
    Pattern pattern_;
    std::string variant_;
    bool editable_;
};

}  // namespace art
