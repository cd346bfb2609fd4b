#pragma once

#include "platform/math/Vector2.h"

namespace game {
class PanelAlign;
}

namespace scenes {

class Draft;
struct WardrobeRow;

// The geometry that a dressing scene's parts agree on, worked out from the art and the layout
// rather than set by hand, so that new art keeps it: where the character stands and how large it
// is, and how steep a pull out of an item panel may be and still start a drag. The camera drifts
// over the scene's backgrounds, carrying the screen's controls with it, so both hold wherever it
// goes in their drift areas.
class DressingStage {
  public:
    struct Standing {
        platform::Vector2 position;
        float scale = 1.0f;
    };

    explicit DressingStage(const Draft& d);

    // As large as the character can be, up to its drawn size, and standing as low as it can:
    // everything it wears stays above the banner's strip, its head below the top bar and its
    // tallest hat inside the screen. Only the height of the screen counts (the camera sees the
    // same height in every window), so it holds in 16:9 and 4:3 alike.
    Standing CharacterStanding(const WardrobeRow& wardrobe) const;

    // The swipe sensitivity (degrees either side of the horizontal) with which a straight pull
    // from every cell of the panel, shown, to `slot` (a world point) starts a drag, on the
    // game's 16:9 picture. A fault of the tables when a pull would need more than the layout's
    // steepest pull.
    float PullSensitivity(const game::PanelAlign& panel, platform::Vector2 slot) const;

  private:
    const Draft& d_;
    float halfHeight_;  // of the camera's view
    platform::Vector2 driftMin_;
    platform::Vector2 driftMax_;
};

}  // namespace scenes
