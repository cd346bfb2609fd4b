#pragma once

#include "platform/core/Behaviour.h"
#include "platform/math/Color.h"

namespace game {

// Placed on single sprites to change how colour fades treat them. With a transparent black
// staticColor the sprite follows alpha fades only up to colorLimit (and colour fades leave it
// alone); with any other staticColor it is drawn toward that colour whatever the fade asks for.
class ColorLimit : public platform::ComponentClass<ColorLimit, platform::Behaviour> {
  public:
    float colorLimit = 1.0f;
    platform::Color staticColor = platform::Color::clear();

    static void DeclareFields(platform::Fields<ColorLimit>& f) {
        f.Add("colorLimit", &ColorLimit::colorLimit).Add("staticColor", &ColorLimit::staticColor);
    }

    bool HasStaticColor() const {
        return !platform::Color::Approximately(staticColor, platform::Color::clear());
    }
};

}  // namespace game
