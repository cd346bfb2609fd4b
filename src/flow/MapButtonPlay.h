#pragma once

#include "flow/Scenes.h"
#include "ui/ButtonBase.h"

namespace game {

// A play button of the map: once the player's level has reached the button's, a click opens its
// character's dressing scene through the scene loader. Below that level the button shows its
// padlock look and the line that names the level; a click then only clicks.
class MapButtonPlay : public platform::ComponentClass<MapButtonPlay, ButtonBase> {
  public:
    Scenes targetScene = Scenes::Game_Character1;
    int targetLevel = 0;
    // The padlock drawn over the button while it is locked; none leaves the button's look alone.
    platform::Ref<platform::SceneObject> lockedLook;

    static void DeclareFields(platform::Fields<MapButtonPlay>& f) {
        f.Add("targetScene", &MapButtonPlay::targetScene)
            .Add("targetLevel", &MapButtonPlay::targetLevel)
            .Add("lockedLook", &MapButtonPlay::lockedLook);
    }

    bool IsLocked() const;

    void OnStart() override;
    void OnButton() override;
};

}  // namespace game
