/*
 * Empties the character's outfit on a click, in the order record, remove, save.
 */
#include "flow/ButtonTrash.h"

#include "flow/GameController.h"
#include "wardrobe/Character.h"
#include "wardrobe/OutfitHistory.h"

namespace game {

void ButtonTrash::OnButton() {
    ButtonBase::OnButton();
    GameController* game = GameController::instance.Get();
    Character* character = game != nullptr ? game->character.Get() : nullptr;
    if (character == nullptr) return;
    OutfitHistory* history = character->GetComponent<OutfitHistory>();
    // Recorded before the removal, while the items are still worn; a character wearing nothing
    // adds no entry.
    if (history != nullptr && !Outfit::Worn(*character).empty()) history->RecordOutfit();
    character->RemoveAllItems();
    character->Save();  // the map shows the outfit the scene shows
}

}  // namespace game
