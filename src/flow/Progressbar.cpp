/*
 * Shows a share of the level time as the horizontal scale of a fill image. Awake looks the image
 * up by name below the bar and logs an error if there is none; SetProgress then does nothing.
 */
#include "flow/Progressbar.h"

#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/math/Mathf.h"

namespace game {

void Progressbar::Awake() {
    instance = this;
    sceneObject().VisitTree(true, [this](platform::SceneObject& o) {
        if (o.name() != kFillName) return true;
        imageProgressbar = o.GetComponent<platform::UiImage>();
        return false;
    });
    if (!imageProgressbar)
        world().log().EngineError("the progress bar " + sceneObject().Path() + " has no \"" + kFillName +
                                  "\" image below it; the level time is not shown");
}

void Progressbar::SetProgress(float val) {
    platform::UiImage* fill = imageProgressbar.Get();
    if (fill == nullptr) return;
    platform::Transform& t = fill->transform();
    const platform::Vector3 s = t.localScale();
    // Only x changes: 1.2 is drawn as 1 and -0.1 as 0.
    t.SetLocalScale({platform::Mathf::Clamp01(val), s.y, s.z});
}

}  // namespace game
