#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace game {

// A developer key: the digit 1 hides the listed objects, for clean screenshots.
class DebugPrepareForScreenshots
    : public platform::ComponentClass<DebugPrepareForScreenshots, platform::Behaviour> {
  public:
    std::vector<platform::Ref<platform::SceneObject>> list_ObjsToHide;

    static void DeclareFields(platform::Fields<DebugPrepareForScreenshots>& f) {
        f.Add("list_ObjsToHide", &DebugPrepareForScreenshots::list_ObjsToHide);
    }

    // The console overlay that the key also switches off, where a build has one.
    static constexpr const char* kConsoleType = "CustomConsole";

    void Update() override;
};

}  // namespace game
