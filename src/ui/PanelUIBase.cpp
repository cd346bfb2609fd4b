/*
 * Finds a modal window and its standard buttons below the panel's object, then runs showing,
 * hiding and clicks as coroutines. A click starts its button's routine; for save, again and cancel
 * that goes through HideThenRaise into the virtual ShowHide, so a derived panel's override runs
 * too. The _shows counter links shows and hides, letting a pending hide notice that a newer show
 * has overtaken it.
 */
#include "ui/PanelUIBase.h"

#include <array>
#include <utility>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/ui/ModalBlocker.h"
#include "platform/ui/UiButton.h"

namespace game {
namespace {

// Calls `visit` for every object below `root`, inactive ones included, in hierarchy order.
template <class Visit>
void ForEachBelow(platform::SceneObject& root, Visit visit) {
    root.VisitTree(true, [&](platform::SceneObject& o) {
        // The root is left out so that a panel whose own name holds "Obj" is not taken as its own
        // window and deactivated.
        if (&o != &root) visit(o);
        return true;
    });
}

}  // namespace

void PanelUIBase::Awake() {
    using Click = void (PanelUIBase::*)();
    static constexpr std::array<std::pair<std::string_view, Click>, 4> kButtons{{
        {"ButtonMenu", &PanelUIBase::ClickMenu},
        {"ButtonCancel", &PanelUIBase::ClickCancel},
        {"ButtonSave", &PanelUIBase::ClickSave},
        {"ButtonAgain", &PanelUIBase::ClickAgain},
    }};
    ForEachBelow(sceneObject(), [this](platform::SceneObject& o) {
        for (const auto& [name, click] : kButtons) {
            if (o.name() == name) HookButton(o, click);
        }
    });
    // The window is set up before AwakeOther, so a derived class finds PanelObj and anim already
    // assigned there.
    InitPanelObj();
    AwakeOther();
}

void PanelUIBase::HookButton(platform::SceneObject& object, void (PanelUIBase::*click)()) {
    auto* button = object.GetComponent<platform::UiButton>();
    if (button == nullptr) {
        world().log().EngineError("the panel " + sceneObject().Path() + " has a standard button " +
                                  object.Path() + " without a UiButton; add one so that it can be clicked");
        return;
    }
    SubscribeForLife(button->onClick, this, click);
}

void PanelUIBase::InitPanelObj() {
    // Each match is deactivated but the last one stays in PanelObj, and anim is taken from that
    // same object, so it is empty if that object has no Animator.
    ForEachBelow(sceneObject(), [this](platform::SceneObject& o) {
        if (o.name().find(kWindowNamePart) == std::string::npos) return;
        PanelObj = o;
        o.SetActive(false);
        anim = o.GetComponent<platform::Animator>();
    });
    // The window holds the room while it is up: presses reach it alone.
    if (platform::SceneObject* window = PanelObj.Get();
        window != nullptr && window->GetComponent<platform::ModalBlocker>() == nullptr)
        window->AddComponent<platform::ModalBlocker>();
}

void PanelUIBase::ShowHide(bool _show) {
    if (!PanelObj) {
        world().log().EngineError("the panel " + sceneObject().Path() +
                                  " has no window (an object named with \"" + kWindowNamePart +
                                  "\" below it); it cannot be shown or hidden");
        return;
    }
    if (_show) {
        ++_shows;  // a hide still pending leaves the window up
        PanelObj->SetActive(true);
        StartCoroutine(IeDelayAppear());
    } else {
        StartCoroutine(IeDelay());
    }
}

platform::Routine PanelUIBase::IeDelayAppear() {
    co_await platform::WaitForEndOfFrame();
    if (anim) anim->SetTrigger(kAppearTrigger);
}

platform::Routine PanelUIBase::IeDelay() {
    // The count is taken before the wait: if it reads 1 and a show raises it to 2 meanwhile, the
    // two differ and the window stays active.
    const int shows = _shows;
    co_await platform::WaitForSeconds(kHideDelay);
    if (PanelObj && _shows == shows) PanelObj->SetActive(false);
}

// The event is held by reference across the wait, so it must outlive the routine, as the static
// events passed here do. It is raised as soon as the hide has been started, while the window still
// has its 0.2 s to go.
platform::Routine PanelUIBase::HideThenRaise(const Save& event) {
    co_await platform::WaitForSeconds(kButtonDelay);
    ShowHide(false);
    event.Raise();
}

platform::Routine PanelUIBase::OnButtonSave() {
    co_await HideThenRaise(OnSave);
}

platform::Routine PanelUIBase::OnButtonAgain() {
    co_await HideThenRaise(OnAgain);
}

platform::Routine PanelUIBase::OnButtonCancel() {
    co_await HideThenRaise(OnCancel);
}

platform::Routine PanelUIBase::OnButtonMenu() {
    co_await platform::WaitForSeconds(kButtonDelay);
}

}  // namespace game
