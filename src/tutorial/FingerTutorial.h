#pragma once

#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Transform.h"
#include "tutorial/FingerTutorialObj.h"

namespace game {

// The finger hint service: clones the finger template for each hint, gives it the gesture asked
// for, starts it and hands it back for the caller's chained settings. It lives from start-up on,
// kept across scene changes, and keeps the fingers it started (entries of fingers that went with
// their scene stay in the list as dead ones and are skipped).
class FingerTutorial : public platform::ComponentClass<FingerTutorial, platform::Behaviour> {
  public:
    static constexpr const char* kObjectName = "__FingerTutorial__";
    static constexpr const char* kTemplatePath = "FingerTutorial/Prefabs/Finger";

    static inline std::shared_ptr<platform::SceneObject> src_fingerTutorialObj;
    static inline std::vector<platform::Ref<FingerTutorialObj>> list_fingerTutorialObjs;

    // Start-up, once the first scene has loaded: loads the template and makes the kept service object.
    static void Init();

    // A finger that drags from one object to another, or taps one, started in the current scene;
    // none (with an error line) without a template or a start.
    static FingerTutorialObj* PlayDragAndDrop(platform::Transform* startPos, platform::Transform* endPos);
    static FingerTutorialObj* PlayTap(platform::Transform* startPos);
    // Stops and destroys every live finger; they announce no end.
    static void StopAll();

    void OnEnable() override;
    // The service goes when the application ends; the template goes with it.
    void OnDestroy() override { src_fingerTutorialObj.reset(); }

  private:
    template <class Gesture>
    static FingerTutorialObj* Start(platform::Transform* startPos, platform::Transform* endPos);
    void FingerTutorialObj_OnFinishedPlaying(FingerTutorialObj& fingerTutorialObj);
};

}  // namespace game
