/*
 * Loads the Map scene directly through the SceneManager service, by the name of its enum member.
 */
#include "flow/ButtonMenu.h"

#include "flow/Scenes.h"
#include "platform/core/World.h"
#include "platform/scene/SceneManager.h"

namespace game {

void ButtonMenu::OnButton() {
    ButtonBase::OnButton();
    world().GetService<platform::SceneManager>().LoadScene(platform::EnumName(Scenes::Map));
}

}  // namespace game
