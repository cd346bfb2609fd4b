#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// A debug helper of the first scene: the Z key clears the whole preference store (level, coins,
// purchases, language choice and all).
class DebugSound : public platform::ComponentClass<DebugSound, platform::Behaviour> {
  public:
    static constexpr const char* kObjectName = "__DEBUG__";

    // Start-up, before the first scene loads: makes the "__DEBUG__" object, which joins the first
    // scene and goes with it (it is not kept across scene changes).
    static void Init();

    void Update() override;
};

}  // namespace game
