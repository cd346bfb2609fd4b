#pragma once

#include "input/MouseDrag.h"
#include "platform/core/Behaviour.h"
#include "platform/math/Vector2.h"

namespace game {

// A draggable character of the map that keeps its place between visits: where it was last
// released is stored under its name followed by "x" and "y", and there it stands, and comes
// home to, the next time the map is shown. A stored place that is not a number is passed over
// with an error line; one off the screen is brought back onto it, so the character is never lost.
class CharacterPositionSaverInMenu
    : public platform::ComponentClass<CharacterPositionSaverInMenu, platform::Behaviour> {
  public:
    platform::Ref<MouseDrag> mouseDrag;

    bool IsHasSavedPos() const;
    // The stored place; a missing key reads as 0, a value that is not a number as NaN.
    platform::Vector2 LoadPos() const;
    void SavePos();
    void MouseDrag_OnTouchUp(MouseDrag& mouseDrag, const MouseDrag::Hits& hits);

    // The place nearest to `place` at which the character is whole on the main camera's view, or
    // as much of it as fits.
    platform::Vector2 KeepOnScreen(platform::Vector2 place) const;

    void Awake() override { mouseDrag = GetComponent<MouseDrag>(); }
    void OnEnable() override;
    void OnStart() override;

  private:
    std::string KeyX() const { return name() + "x"; }
    std::string KeyY() const { return name() + "y"; }
};

}  // namespace game
