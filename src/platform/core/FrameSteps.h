#pragma once

#include "platform/core/Hook.h"

namespace platform {

// The steps of a frame that engine modules perform, one module each. World::RunFrame calls them by
// name, between its own steps, so the whole order of a frame reads in that one function.
struct FrameSteps {
    Hook switchScene{"switchScene"};            // the scene manager: a scene asked for takes over
    Hook retireSounds{"retireSounds"};          // sound: sounds whose time ran out stop
    Hook deliverCallbacks{"deliverCallbacks"};  // SDKs: callbacks from their threads reach the game
    Hook advanceAds{"advanceAds"};              // advertising stand-in: loads complete, cards count down
    Hook pollWindow{"pollWindow"};              // drawing: the window's events become input
    Hook playInputScript{"playInputScript"};    // an input script queues the frame's input
    Hook simulatePhysics{"simulatePhysics"};    // physics: the step and its contact callbacks
    Hook uiEvents{"uiEvents"};                  // UI: layout, then presses, drags and clicks
    Hook advanceTweens{"advanceTweens"};        // tweens move their transforms
    Hook advanceAnimators{"advanceAnimators"};  // animators, on top of where tweens put things
    Hook advanceParticles{"advanceParticles"};  // particle effects follow their emitters
    Hook draw{"draw"};                          // the picture of the frame
    Hook savePreferences{"savePreferences"};    // the preference store, if it changed

    template <class F>
    void ForEach(F visit) {
        for (Hook* h : {&switchScene, &retireSounds, &deliverCallbacks, &advanceAds, &pollWindow,
                        &playInputScript, &simulatePhysics, &uiEvents, &advanceTweens, &advanceAnimators,
                        &advanceParticles, &draw, &savePreferences})
            visit(*h);
    }
};

}  // namespace platform
