#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorParameter.h"
#include "platform/anim/AnimatorState.h"
#include "platform/anim/AnimatorTransition.h"
#include "platform/core/Behaviour.h"

namespace platform {

// A small state machine that gives named parameters a visible meaning: its states play
// procedural motions (pulses, offsets, spins) and the parameters move it between states. All of
// it is data, declared in template files:
//
//     parameters:  [{name: "Trigger"}]
//     states:      [{name: "Idle"}, {name: "Bump", motions: [{kind: "Pulse", amount: (0.25, 0.25, 0)}]}]
//     transitions: [{to: "Bump", when: "Trigger", parameter: "Trigger"},
//                   {from: "Bump", to: "Idle", when: "Time", seconds: 0.25}]
//
// It advances in the tween phase of every frame while it is enabled. A parameter name it does not
// have is harmless: the call does nothing (one engine line says so, once per name). When it is
// disabled its targets go back to their own values; enabled again it starts over in its first
// state and keeps its parameters.
class Animator final : public ComponentClass<Animator, Behaviour> {
  public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;  // empty: the first state

    static void DeclareFields(Fields<Animator>& f) {
        f.Add("parameters", &Animator::parameters)
            .Add("states", &Animator::states)
            .Add("transitions", &Animator::transitions)
            .Add("defaultState", &Animator::defaultState);
    }

    Animator();
    ~Animator() override;

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name);
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name);

    // The name of the current state (of the first and only layer); empty when there are no states.
    std::string currentStateName() const;
    bool IsInState(std::string_view name) const { return currentStateName() == name; }

    // Reads the declared data again after code has changed it; starts over from the default state
    // with every parameter at its default. (The data is read on first use otherwise.)
    void Rebuild();

    void OnEnable() override;
    void OnDisable() override;

    // The state machine as read from the fields, with its clocks (details in the .cpp).
    struct Runtime;

  private:
    friend class AnimatorSystem;

    Runtime& runtime();
    static void StartOver(Runtime& runtime);
    void Advance(float deltaTime);

    std::unique_ptr<Runtime> runtime_;
    int systemSlot_ = -1;
};

}  // namespace platform
