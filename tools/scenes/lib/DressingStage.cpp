/*
 * Works out where the character can stand, how large it may be, and how upright a drag from a
 * panel cell to its slot can get. The constructor joins the camera drift of all the scene's
 * backgrounds, and both methods plan for the extremes of that range. CharacterStanding needs only
 * the tables and layout, while PullSensitivity reads the cells' positions and so must run after
 * they are laid out. Both throw DataError when the layout cannot meet its limits.
 */
#include "DressingStage.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Draft.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderSettings.h"
#include "ui/PanelAlign.h"
#include "wardrobe/ParentPlace.h"

namespace scenes {

using platform::Vector2;

namespace {

constexpr float kSmallestSensitivity = 45.0f;  // the gesture detector's own

// Rounded to hundredths towards the side that keeps the limits.
float Down(float v) {
    // Floor goes towards minus infinity, also below zero: 0.857 becomes 0.85 and -0.123 becomes
    // -0.13.
    return std::floor(v * 100.0f) / 100.0f;
}
float Up(float v) {
    return std::ceil(v * 100.0f) / 100.0f;
}

}  // namespace

DressingStage::DressingStage(const Draft& d)
    : d_(d), halfHeight_(d.layout().Number("camera/orthographicSize")) {
    for (const BackgroundRow& bg : d.tables().backgrounds) {
        if (bg.scene != d.row().name) continue;
        driftMin_ = {std::min(driftMin_.x, bg.maxLeft), std::min(driftMin_.y, bg.maxBottom)};
        driftMax_ = {std::max(driftMax_.x, bg.maxRight), std::max(driftMax_.y, bg.maxTop)};
    }
}

DressingStage::Standing DressingStage::CharacterStanding(const WardrobeRow& wardrobe) const {
    const Layout& l = d_.layout();
    const float h = halfHeight_;
    const float margin = l.Number("stage/margin");
    // Limits on the screen, from its centre, in world units.
    const float lowest = -h + l.Number("stage/bannerStrip") * 2 * h + margin;
    // The bar's centre lies deltaStepShow of the screen height below the top, and half its scaled
    // height leads to its lower edge: with h 5, step 0.1 and a bar 1 high, 5 - 1 - 0.5 = 3.5.
    const float topBar = h - l.Number("mainPanel/deltaStepShow") * 2 * h -
                         l.Pair("mainPanel/size").y * l.Number("mainPanel/scale") / 2;
    const float headHighest = topBar - margin;
    const float hatHighest = h - margin;
    // The camera raised as far as it drifts brings the feet nearest the banner; lowered, the head
    // nearest the top bar.
    const float bottom = lowest + driftMax_.y;
    // The head must clear the bar, but the highest reach only the screen's top. A room of 6 for a
    // height of 6.5 with reachMin.y -0.5 gives 6 / 7 = 0.857, so 0.85; the scale never exceeds 1.
    const float scale =
        Down(std::min({1.0f, (headHighest + driftMin_.y - bottom) / (wardrobe.height - wardrobe.reachMin.y),
                       (hatHighest + driftMin_.y - bottom) / (wardrobe.reachMax.y - wardrobe.reachMin.y)}));
    if (scale <= 0.0f)
        throw DataError(fmt::format("layout.json stage: no room for {} between the banner and the top bar",
                                    wardrobe.name));
    return {{0.0f, Up(bottom - scale * wardrobe.reachMin.y)}, scale};
}

float DressingStage::PullSensitivity(const game::PanelAlign& panel, Vector2 slot) const {
    const float aspect = platform::RenderSettings{}.referenceAspect;
    const Vector2 shownOnScreen = panel.ScreenPointFor(panel.deltaStepShow, 1.0f, {aspect, 1.0f});
    // From the screen's centre, in world units.
    const Vector2 shown{(shownOnScreen.x / aspect - 0.5f) * 2 * halfHeight_ * aspect,
                        (shownOnScreen.y - 0.5f) * 2 * halfHeight_};
    const platform::Transform* cells = panel.transform().Find(game::ParentPlace::kCellContainerName);
    float steepest = 0.0f;
    for (int i = 0; cells != nullptr && i < cells->childCount(); ++i) {
        // Only the cell's offset from its panel is used, since the panel is still hidden and not
        // at its shown place.
        const Vector2 cell = shown + (cells->GetChild(i)->position() - panel.transform().position()).xy();
        for (const float cx : {driftMin_.x, driftMax_.x}) {
            for (const float cy : {driftMin_.y, driftMax_.y}) {
                // The panel moves with the camera while the slot stays in the world, so every
                // corner of the drift is tried. A pull of 3 across and 4 up is about 53 degrees.
                const Vector2 pull = slot - (cell + Vector2{cx, cy});
                steepest = std::max(steepest, std::atan2(std::abs(pull.y), std::abs(pull.x)) * 180.0f /
                                                  std::numbers::pi_v<float>);
            }
        }
    }
    const float sensitivity =
        std::max(kSmallestSensitivity, std::ceil(steepest + d_.layout().Number("stage/pullMargin")));
    if (sensitivity > d_.layout().Number("stage/steepestPull"))
        throw DataError(
            fmt::format("layout.json stage: a pull from a cell of {} to its slot rises {:.0f} "
                        "degrees, steeper than steepestPull; move the cells or the character",
                        panel.name(), steepest));
    return sensitivity;
}

}  // namespace scenes
