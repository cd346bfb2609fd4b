#pragma once

#include "economy/Superchance.h"
#include "platform/anim/Animator.h"

namespace game {

// Drives a bonus target's animation from its spin: the float parameter "speed" follows the speed
// factor, times multiplyer.
class SuperchanceAnim : public platform::ComponentClass<SuperchanceAnim, platform::Behaviour> {
  public:
    platform::Ref<Superchance> superchance;
    platform::Ref<platform::Animator> _anim;
    float multiplyer = 1.0f;

    static constexpr const char* kSpeedParameter = "speed";

    static void DeclareFields(platform::Fields<SuperchanceAnim>& f) {
        f.Add("superchance", &SuperchanceAnim::superchance).Add("multiplyer", &SuperchanceAnim::multiplyer);
    }

    void Awake() override { _anim = GetComponent<platform::Animator>(); }
    void OnEnable() override {
        if (superchance)
            Subscribe(superchance->OnSpeedChange, this, &SuperchanceAnim::Superchance_OnSpeedChange);
    }
    void Superchance_OnSpeedChange(float val) {
        if (_anim) _anim->SetFloat(kSpeedParameter, multiplyer * val);
    }
};

}  // namespace game
