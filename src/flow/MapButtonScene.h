#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "ui/ButtonBase.h"

namespace game {

// A map button that opens a scene of the build list by its name (the match-3 level select) behind
// the loading bar, as the play buttons open the dressing scenes.
class MapButtonScene : public platform::ComponentClass<MapButtonScene, ButtonBase> {
  public:
    std::string sceneName;

    static void DeclareFields(platform::Fields<MapButtonScene>& f) {
        f.Add("sceneName", &MapButtonScene::sceneName);
    }

    void OnButton() override;
};

}  // namespace game
