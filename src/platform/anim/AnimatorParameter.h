#pragma once

#include <string>

#include "platform/core/Fields.h"

namespace platform {

// One named parameter of an animator: a trigger (set once, used up by the transition that takes
// it), a boolean or a float, with its value at the start.
struct AnimatorParameter {
    std::string name{};
    std::string type = "Trigger";  // Trigger, Bool or Float
    bool defaultBool = false;
    float defaultFloat = 0.0f;

    static void DeclareFields(Fields<AnimatorParameter>& f) {
        f.Add("name", &AnimatorParameter::name)
            .Add("type", &AnimatorParameter::type)
            .Add("defaultBool", &AnimatorParameter::defaultBool)
            .Add("defaultFloat", &AnimatorParameter::defaultFloat);
    }
};

}  // namespace platform
