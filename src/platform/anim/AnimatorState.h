#pragma once

#include <string>
#include <vector>

#include "platform/anim/AnimatorMotion.h"
#include "platform/core/Fields.h"

namespace platform {

// A state of an animator and the motions that play while it is current. Its clock runs at
// `speed`, times the float parameter `speedParameter` when one is named.
struct AnimatorState {
    std::string name{};
    float speed = 1.0f;
    std::string speedParameter{};
    std::vector<AnimatorMotion> motions{};

    static void DeclareFields(Fields<AnimatorState>& f) {
        f.Add("name", &AnimatorState::name)
            .Add("speed", &AnimatorState::speed)
            .Add("speedParameter", &AnimatorState::speedParameter)
            .Add("motions", &AnimatorState::motions);
    }
};

}  // namespace platform
