#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"

namespace game {

class ButtonBase;
class ButtonColor;
class DrawableItem;

// The drawing mode of a dressing scene. The draw button swaps the item panel for the palette and
// shows the tintable look of the item put on last; a pencil tints it and is raised; OK saves the
// colouring and Cancel reads the saved one back, both returning to the item panel. The item is
// asked for anew at every step, so it is always the one worn most recently.
class DrawController : public platform::ComponentClass<DrawController, platform::Behaviour> {
  public:
    std::vector<platform::Ref<ButtonColor>> list_ButtonColor;

    void Awake() override;
    void OnEnable() override;

  private:
    void ButtonDraw_OnDrawBegin(ButtonBase& buttonBase);
    void ButtonColor_OnColorSelected(platform::Color color, ButtonColor& buttonColor);
    void ButtonDrawOK_OnDrawOK(ButtonBase& buttonBase);
    void ButtonDrawCancel_OnDrawCancel(ButtonBase& buttonBase);
    DrawableItem* LastDrawableItem() const;
    void DeactivateAllPencils();
    void BackToItems();
};

}  // namespace game
