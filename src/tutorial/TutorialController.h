#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Transform.h"
#include "tutorial/FingerTutorialObj.h"
#include "ui/PanelAlign.h"
#include "wardrobe/Character.h"

namespace game {

// The finger hints of a dressing scene. A second after the scene starts a finger taps one of the
// chosen objects; the first time an item panel has slid fully in while the character wears an
// item of the panel's kind in view, a finger drags an item from the panel onto the worn one. Each
// hint shows at most once a visit, and every visit shows them again: nothing is stored. The drag
// hint ends early once the child has put the item it shows on, or the worn item is taken off, so
// that it never shows a drag the other way.
class TutorialController : public platform::ComponentClass<TutorialController, platform::Behaviour> {
  public:
    static constexpr float kTapDelaySeconds = 1.0f;
    static constexpr float kTapScale = 0.5f;
    static constexpr int kTapRepeats = 5;
    static constexpr int kDragFromFirstItems = 3;
    static constexpr int kDragRepeats = 3;
    static constexpr float kDragSpeed = 2.0f;
    static constexpr float kDragScale = 0.3f;

    std::vector<platform::Ref<platform::Transform>> list_Chances;
    bool isShownOnPanel = false;
    platform::Ref<game::Character> Character;

    static void DeclareFields(platform::Fields<TutorialController>& f) {
        f.Add("list_Chances", &TutorialController::list_Chances);
    }

    void OnStart() override;
    void OnEnable() override;
    void Update() override;

  private:
    platform::Routine IeStart();
    void PanelAlign_OnShowPanel(PanelAlign& panelAlign);
    DecorItem* WornItemInView(DecType kind) const;
    // Whether the item sits on the character (worn, or flying onto it).
    bool Wears(const DecorItem* item) const;

    platform::Ref<FingerTutorialObj> _dragFinger;
    platform::Ref<DecorItem> _dragFrom;
    platform::Ref<DecorItem> _dragTo;
};

}  // namespace game
