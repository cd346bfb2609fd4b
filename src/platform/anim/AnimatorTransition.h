#pragma once

#include <string>

#include "platform/core/Fields.h"

namespace platform {

// A way from one state to another, taken in the first frame its condition holds:
//   Trigger  the trigger `parameter` is set (it is used up)
//   Bool     the boolean `parameter` equals `value`
//   Time     the state has played `seconds` on its own clock
// `from` empty or "Any" leaves any state; such a transition goes to the state that is already
// current only on a trigger, which restarts it. `blendSeconds` fades the old state's motions out
// while the new one's fade in.
struct AnimatorTransition {
    std::string from{};
    std::string to{};
    std::string when = "Trigger";
    std::string parameter{};
    bool value = true;
    float seconds = 0.0f;
    float blendSeconds = 0.0f;

    static void DeclareFields(Fields<AnimatorTransition>& f) {
        f.Add("from", &AnimatorTransition::from)
            .Add("to", &AnimatorTransition::to)
            .Add("when", &AnimatorTransition::when)
            .Add("parameter", &AnimatorTransition::parameter)
            .Add("value", &AnimatorTransition::value)
            .Add("seconds", &AnimatorTransition::seconds)
            .Add("blendSeconds", &AnimatorTransition::blendSeconds);
    }
};

}  // namespace platform
