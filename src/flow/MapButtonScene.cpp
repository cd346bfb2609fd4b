/*
 * Hands sceneName to SceneLoader on a click, just as set.
 */
#include "flow/MapButtonScene.h"

#include "flow/SceneLoader.h"

namespace game {

void MapButtonScene::OnButton() {
    ButtonBase::OnButton();
    SceneLoader::LoadFor(*this, sceneName);
}

}  // namespace game
