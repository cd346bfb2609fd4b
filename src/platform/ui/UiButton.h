#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/ui/Graphic.h"

namespace platform {

// A clickable UI element. A click is a press and a release on the same button with no drag in
// between (a drag goes to the scroll view around it); while pressed, its target graphic (by
// default the graphic on its own object) is drawn tinted. A button that is not interactable
// takes no clicks and shows the disabled tint.
class UiButton : public ComponentClass<UiButton, Behaviour> {
  public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::white();
    Color pressedColor = Color::FromBytes(200, 200, 200);
    Color disabledColor = Color::FromBytes(200, 200, 200, 128);
    Event<> onClick;

    static void DeclareFields(Fields<UiButton>& f) {
        f.Add("interactable", &UiButton::interactable);
        f.Add("targetGraphic", &UiButton::targetGraphic);
        f.Add("normalColor", &UiButton::normalColor);
        f.Add("pressedColor", &UiButton::pressedColor);
        f.Add("disabledColor", &UiButton::disabledColor);
    }

    bool isPressed() const { return pressed_; }
    // The tint its target graphic is drawn with now.
    Color currentTint() const;
    Graphic* target() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class UiSystem;
    bool pressed_ = false;
};

}  // namespace platform
