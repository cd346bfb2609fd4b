#include "flow/MapController.h"

#include "platform/core/World.h"
#include "services/ManagerGoogle.h"
#include "ui/LayerController.h"
#include "ui/LayerElement.h"

namespace game {

void MapController::OnEnable() {
    Subscribe(Character::OnClothLoaded, this, &MapController::Character_OnClothLoaded);
}

void MapController::OnStart() {
    for (Character* character : world().FindObjectsOfType<Character>())
        character->Load();
    if (LayerController* layers = LayerController::instance.Get()) layers->RefreshAllLists_AddNewItems();
    if (ManagerGoogle* ads = ManagerGoogle::Instance.Get()) ads->HideBanner();
}

void MapController::Character_OnClothLoaded(Character& character, DecorItem& /*cloth*/,
                                            ParentPlace& /*parentPlace*/) {
    // A character without a layer element keeps the orders its items take on their slots.
    if (LayerElement* element = character.GetComponent<LayerElement>()) element->CheckForNewItems();
}

}  // namespace game
