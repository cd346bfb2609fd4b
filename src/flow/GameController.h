#pragma once

#include <string>
#include <vector>

#include "flow/GameState.h"
#include "input/MouseClickableItem.h"
#include "input/MouseDrag.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "ui/ButtonBase.h"
#include "wardrobe/DecType.h"

namespace game {

class Character;
class DecorItem;

// The conductor of a dressing scene. It runs the levels (a 60-second timer, then the
// level-completed panel, then the next level after an interstitial), turns drops and taps into
// put-ons for the scene's character, gated by each item's price tag, forwards taps on bonus
// targets while a level runs, and opens the panel of an item kind when its button is pressed.
class GameController : public platform::ComponentClass<GameController, platform::Behaviour> {
  public:
    static inline platform::Ref<GameController> instance;
    static inline GameState currentGameState = GameState::GameGoing;
    platform::Ref<Character> character;

    static constexpr float kLevelSeconds = 60.0f;

    void Awake() override;
    void OnStart() override;
    void OnEnable() override;
    void Update() override;

  private:
    void StartGame();
    void MouseDrag_OnSTouchDown(MouseDrag& _mouseDrag);
    void MouseDrag_OnSTouchUp(MouseDrag& _mouseDrag, const MouseDrag::Hits& _hits);
    void ClickableItem_OnSSelected(MouseClickableItem& clickableItem);
    void TryApplyDecorItemToCharacter(DecorItem& decorItem);
    void ProgressController_OnTimeEnded();
    void ButtonNextLevel_OnNext();
    void ButtonDecTypeSelect_OnButtonDecTypeSelect(DecType curDecType, ButtonBase& buttonBase);

    // Names in one error line each what the scene lacks of the parts a level needs.
    void ReportMissingParts();
    // Runs once every object of the scene has started, so that the items have their resting
    // places and panel looks before they leave them.
    void WearSavedOutfit();
    void HitBonusTargetsUnderThePointer();
    void ShowNamedPanel(const std::string& name);
};

}  // namespace game
