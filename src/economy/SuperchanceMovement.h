/*
 * Turns the speed changes raised by the Superchance on the same object into the inherited
 * moveSpeed, and keeps that speed within fixed bounds.
 */
#pragma once

#include "economy/Bot2dMovement.h"
#include "economy/Superchance.h"
#include "platform/math/Mathf.h"

namespace game {

// A bonus target's wandering: the faster its spin, the faster it moves, within 1 and maxSpeed.
class SuperchanceMovement : public platform::ComponentClass<SuperchanceMovement, Bot2dMovement> {
  public:
    platform::Ref<Superchance> superchance;
    float speedMultiplyer = 1.8f;
    float maxSpeed = 3.0f;

    static void DeclareFields(platform::Fields<SuperchanceMovement>& f) {
        f.Add("speedMultiplyer", &SuperchanceMovement::speedMultiplyer)
            .Add("maxSpeed", &SuperchanceMovement::maxSpeed);
    }

    void Awake() override { superchance = GetComponent<Superchance>(); }
    void OnEnable() override {
        if (superchance)
            Subscribe(superchance->OnSpeedChange, this, &SuperchanceMovement::Superchance_OnSpeedChange);
    }
    void Superchance_OnSpeedChange(float val) {
        // With the defaults, a factor of 0.5 gives 0.9 and is raised to 1, 1 gives 1.8, and 2
        // gives 3.6 and is cut to 3.
        moveSpeed = platform::Mathf::Clamp(speedMultiplyer * val, 1.0f, maxSpeed);
    }
};

}  // namespace game
