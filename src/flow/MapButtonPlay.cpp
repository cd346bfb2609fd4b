/*
 * Compares the player's current level with the button's target, once in OnStart for the look and
 * again at each click.
 */
#include "flow/MapButtonPlay.h"

#include <string>

#include "flow/MapTextLevel.h"
#include "flow/ProgressController.h"
#include "flow/SceneLoader.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace game {

bool MapButtonPlay::IsLocked() const {
    // A button with targetLevel 5 is locked at level 4 and open from level 5 on; a target of 0
    // locks nobody at level 0 or above.
    return ProgressController::CurrentLevel() < targetLevel;
}

void MapButtonPlay::OnStart() {
    const bool locked = IsLocked();
    if (platform::SceneObject* lock = lockedLook.Get()) lock->SetActive(locked);
    MapTextLevel* line = GetComponentInChildren<MapTextLevel>(true);
    if (line == nullptr) return;
    if (locked) {
        line->SetText(std::to_string(targetLevel));
    } else {
        line->ClearText();
    }
}

void MapButtonPlay::OnButton() {
    ButtonBase::OnButton();
    if (IsLocked()) return;
    SceneLoader::LoadFor(*this, std::string(platform::EnumName(targetScene)));
}

}  // namespace game
