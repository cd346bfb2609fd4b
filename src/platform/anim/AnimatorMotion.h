#pragma once

#include <string>

#include "platform/core/Fields.h"
#include "platform/math/Vector3.h"

namespace platform {

// A procedural motion that plays while its state is current, on the animator's object or on a
// child of it (a path such as "Visual" or "Body/Hand"). It adds to the values the target has
// otherwise, so game code that sets them meanwhile keeps its say.
//
// Kinds, over the state's first `seconds`:
//   Pulse  out by `amount` and back, once (or over and over with `loop`)
//   Hold   eases out to `amount` and stays there while the state lasts
//   From   starts out by `amount` and eases back to nothing (an entrance)
//   Spin   turns about z by `amount.z` degrees a second while the state lasts
// Properties: Scale (amount is added to a factor of 1, so (0.2, 0.2, 0) grows x and y by a
// fifth), Position (a local offset), Rotation (degrees about z in `amount.z`).
struct AnimatorMotion {
    std::string kind = "Pulse";
    std::string property = "Scale";
    std::string target{};  // empty: the animator's own object
    Vector3 amount{};
    float seconds = 0.25f;
    std::string ease = "OutQuad";  // for Hold and From
    bool loop = false;             // for Pulse

    static void DeclareFields(Fields<AnimatorMotion>& f) {
        f.Add("kind", &AnimatorMotion::kind)
            .Add("property", &AnimatorMotion::property)
            .Add("target", &AnimatorMotion::target)
            .Add("amount", &AnimatorMotion::amount)
            .Add("seconds", &AnimatorMotion::seconds)
            .Add("ease", &AnimatorMotion::ease)
            .Add("loop", &AnimatorMotion::loop);
    }
};

}  // namespace platform
