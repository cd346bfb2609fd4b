#pragma once

#include <string>

#include "platform/anim/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneManager.h"
#include "support/TestWorld.h"
#include "tutorial/FingerTutorial.h"

namespace game::testing {

// A world whose resource folder holds a small finger template: an animator with the "press"
// boolean and a "click" trigger that shows the state "Tap" for 0.2 s, and two sprites at sorting
// orders 3 and 7; the finger service is started on it.
class FingerFixture {
  public:
    static constexpr int kOpenOrder = 3;
    static constexpr int kPressedOrder = 7;
    static constexpr float kFrame = 0.05f;

    explicit FingerFixture(bool withTemplate = true) {
        if (withTemplate) SaveTemplate();
        FingerTutorial::Init();
    }

    // The sorting order of the clone's first sprite above the template's.
    static int Lift(const FingerTutorialObj& finger) {
        return finger.GetComponentsInChildren<platform::SpriteRenderer>(true).front()->sortingOrder -
               kOpenOrder;
    }
    static bool Pressed(const FingerTutorialObj& finger) {
        return finger.GetComponent<platform::Animator>()->GetBool("press");
    }
    static bool Tapping(const FingerTutorialObj& finger) {
        return finger.GetComponent<platform::Animator>()->IsInState("Tap");
    }
    // The fingers in the scene, shown or not.
    std::size_t FingerCount() { return t->FindObjectsOfType<FingerTutorialObj>(true).size(); }

    platform::testing::TestWorld t{platform::testing::TestWorldOptions{kFrame, true}};

  private:
    void SaveTemplate() {
        platform::SceneObject& root = t.Create("Finger");
        auto& anim = root.AddComponent<platform::Animator>();
        anim.parameters = {{"press", "Bool"}, {"click", "Trigger"}};
        anim.states = {{"Idle"}, {"Tap"}};
        anim.transitions = {{"Any", "Tap", "Trigger", "click"}, {"Tap", "Idle", "Time", "", true, 0.2f}};
        t.Create("Open", {}, &root.transform()).AddComponent<platform::SpriteRenderer>().sortingOrder =
            kOpenOrder;
        t.Create("Pressed", {}, &root.transform()).AddComponent<platform::SpriteRenderer>().sortingOrder =
            kPressedOrder;
        t->GetService<platform::SceneManager>().SaveTemplate(root, FingerTutorial::kTemplatePath);
        t->DestroyImmediate(root);
    }
};

}  // namespace game::testing
