/*
 * Turns a request for a hint into a running finger: a clone of the loaded template gets a gesture
 * component, its two ends and a first Play, and is then listed. The template and the list are
 * static, so Init has to run before a hint can be shown. Fingers leave the list through their
 * finished event or through StopAll.
 */
#include "tutorial/FingerTutorial.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/storage/Resources.h"
#include "tutorial/FingerDragAndDrop.h"
#include "tutorial/FingerTap.h"

namespace game {

using platform::World;

void FingerTutorial::Init() {
    World& world = *World::Current();
    list_fingerTutorialObjs.clear();  // a new application start (tests make many in one process)
    src_fingerTutorialObj =
        world.GetService<platform::Resources>().Load<platform::SceneObject>(kTemplatePath);
    platform::SceneObject& service = world.CreateObject(kObjectName);
    service.AddComponent<FingerTutorial>();
    service.SetSurvivesSceneChanges(true);
}

// The event is static, so this one subscription hears every finger.
void FingerTutorial::OnEnable() {
    Subscribe(FingerTutorialObj::OnFinishedPlaying, this,
              &FingerTutorial::FingerTutorialObj_OnFinishedPlaying);
}

FingerTutorialObj* FingerTutorial::PlayDragAndDrop(platform::Transform* startPos,
                                                   platform::Transform* endPos) {
    return Start<FingerDragAndDrop>(startPos, endPos);
}

FingerTutorialObj* FingerTutorial::PlayTap(platform::Transform* startPos) {
    return Start<FingerTap>(startPos, nullptr);
}

template <class Gesture>
FingerTutorialObj* FingerTutorial::Start(platform::Transform* startPos, platform::Transform* endPos) {
    World& world = *World::Current();
    if (!src_fingerTutorialObj) {
        world.log().EngineError(std::string("FingerTutorial has no finger template (") + kTemplatePath +
                                "); the hint is not shown");
        return nullptr;
    }
    // Only the start is required: a tap passes no end, and a drag without one abandons its run by
    // itself.
    if (startPos == nullptr) {
        world.log().EngineError(
            "FingerTutorial was asked for a hint on an object that is gone; it is not shown");
        return nullptr;
    }
    platform::SceneObject& clone = world.Instantiate(*src_fingerTutorialObj);
    FingerTutorialObj& finger = clone.AddComponent<Gesture>();
    // Both ends must be set before Play, whose first step already reads them.
    finger.SetStartPos(startPos).SetFinishPos(endPos);
    finger.Play();
    list_fingerTutorialObjs.emplace_back(finger);
    return &finger;
}

void FingerTutorial::StopAll() {
    for (const auto& ref : list_fingerTutorialObjs) {
        // Stop raises no finished event, so the list does not change under this loop.
        if (FingerTutorialObj* finger = ref.Get()) {
            finger->Stop();
            finger->world().Destroy(finger->sceneObject());
        }
    }
    list_fingerTutorialObjs.clear();
}

void FingerTutorial::FingerTutorialObj_OnFinishedPlaying(FingerTutorialObj& fingerTutorialObj) {
    // End raises the event before destroying the finger, so its entry still resolves and can be
    // matched by address.
    std::erase_if(list_fingerTutorialObjs, [&](const auto& ref) { return ref.Get() == &fingerTutorialObj; });
}

}  // namespace game
