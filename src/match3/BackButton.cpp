/*
 * A press on the collider loads the scene at index 0.
 */
#include "match3/BackButton.h"

#include "platform/core/World.h"
#include "platform/scene/SceneManager.h"

namespace game {

void BackButton::OnMouseDown() {
    world().GetService<platform::SceneManager>().LoadScene(0);
}

}  // namespace game
