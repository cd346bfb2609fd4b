#include "flow/ButtonTrash.h"

#include "flow/GameController.h"
#include "wardrobe/Character.h"

namespace game {

void ButtonTrash::OnButton() {
    ButtonBase::OnButton();
    GameController* game = GameController::instance.Get();
    if (Character* character = game != nullptr ? game->character.Get() : nullptr) character->RemoveAllItems();
}

}  // namespace game
