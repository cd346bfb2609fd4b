#pragma once

#include <string_view>

#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"

namespace game {

// The base of the modal windows that pop up over the game. When created it hooks the standard
// buttons below it ("ButtonMenu", "ButtonCancel", "ButtonSave", "ButtonAgain") and takes the last
// object whose name holds "Obj" as its window, hidden until shown; while shown the window holds
// the room (a ModalBlocker: presses reach it alone). A show plays the window's "Trigger" at the end
// of the frame; a hide waits 0.2 s, so the window's closing can be seen, and a show within those
// 0.2 s keeps the window up. A click on a standard button waits 0.06 s for the button's press to
// show, hides the window and raises the button's class-wide event.
class PanelUIBase : public platform::ComponentClass<PanelUIBase, platform::Behaviour> {
  public:
    using Save = platform::Event<>;

    static inline Save OnSave;
    static inline Save OnAgain;
    static inline Save OnCancel;
    platform::Ref<platform::SceneObject> PanelObj;
    platform::Ref<platform::Animator> anim;

    static constexpr const char* kWindowNamePart = "Obj";
    static constexpr const char* kAppearTrigger = "Trigger";
    static constexpr float kHideDelay = 0.2f;
    static constexpr float kButtonDelay = 0.06f;

    void Awake() override;
    virtual void AwakeOther() {}
    virtual void InitPanelObj();
    virtual void ShowHide(bool _show);

    virtual platform::Routine IeDelayAppear();
    virtual platform::Routine IeDelay();
    virtual platform::Routine OnButtonSave();
    virtual platform::Routine OnButtonAgain();
    virtual platform::Routine OnButtonCancel();
    virtual platform::Routine OnButtonMenu();

  private:
    // The UI buttons' click listeners: each starts its button's routine.
    void ClickSave() { StartCoroutine(OnButtonSave()); }
    void ClickAgain() { StartCoroutine(OnButtonAgain()); }
    void ClickCancel() { StartCoroutine(OnButtonCancel()); }
    void ClickMenu() { StartCoroutine(OnButtonMenu()); }

    void HookButton(platform::SceneObject& object, void (PanelUIBase::*click)());
    platform::Routine HideThenRaise(const Save& event);

    int _shows = 0;  // shows so far: a hide deactivates the window only if none came after it
};

}  // namespace game
