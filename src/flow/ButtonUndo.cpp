/*
 * Forwards the click to the OutfitHistory on the character held by GameController; if the
 * controller, character or history is missing, nothing is undone.
 */
#include "flow/ButtonUndo.h"

#include "flow/GameController.h"
#include "wardrobe/Character.h"
#include "wardrobe/OutfitHistory.h"

namespace game {

void ButtonUndo::OnButton() {
    ButtonBase::OnButton();
    GameController* game = GameController::instance.Get();
    Character* character = game != nullptr ? game->character.Get() : nullptr;
    if (OutfitHistory* history = character != nullptr ? character->GetComponent<OutfitHistory>() : nullptr)
        history->Undo();
}

}  // namespace game
