#pragma once

#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"

namespace game {

// An animated finger that shows a gesture a few times over, then removes itself. Each subclass
// gives the gesture of one run (a tap, a drag); the setters chain, so that a caller can adjust a
// finger right after it has started.
class FingerTutorialObj : public platform::ComponentClass<FingerTutorialObj, platform::Behaviour> {
  public:
    static constexpr int kOrderAboveScene = 500;
    static constexpr const char* kPressParameter = "press";
    static constexpr const char* kClickParameter = "click";

    // Raised when a finger has played its last run, just before it is destroyed.
    static inline platform::Event<FingerTutorialObj&> OnFinishedPlaying;

    FingerTutorialObj& SetStartPos(platform::Transform* startPos);
    FingerTutorialObj& SetFinishPos(platform::Transform* finishPos);
    FingerTutorialObj& SetSpeed(float speed);
    FingerTutorialObj& SetLoopCycle(int loopCycle);
    FingerTutorialObj& SetScale(float scale);
    // Makes the finger a child of the object, keeping its place, so that it follows the object.
    FingerTutorialObj& SetParent(platform::Transform* parent);

    // (Re)starts the gesture; its first step runs at once. Every run lifts the finger's sprites
    // another 500 in their sorting order, above the scene.
    void Play();
    // Ends one run: plays the next, or after the last one announces the end and removes the finger
    // at the end of the frame.
    void End();
    // Stops the gesture and lifts the finger. A routine that stops itself this way runs no further
    // than its next wait.
    void Stop();

    float speed() const { return _speed; }
    int loopCycle() const { return _loopCycle; }
    platform::Transform* startPos() const { return _startPos.Get(); }
    platform::Transform* finishPos() const { return _finishPos.Get(); }
    bool isPlaying() const { return _ieMover.IsValid(); }

    void Awake() override;
    void Update() override;

  protected:
    virtual platform::Routine IePlay() = 0;
    void SetPress(bool pressed);
    void Click();
    // The last run is over early: the object it showed the gesture on is gone.
    void Abandon();
    // While a modal window holds the room the finger waits where it is: a child's eyes are on the
    // window, and the window's presses are not the gesture's.
    bool Paused() const;
    platform::WaitUntil WhilePaused() const {
        return platform::WaitUntil([this] { return !Paused(); });
    }

    platform::Ref<platform::Animator> _anim;
    platform::RoutineHandle _ieMover;
    float _speed = 1;
    int _loopCycle = 0;
    platform::Ref<platform::Transform> _startPos;
    platform::Ref<platform::Transform> _finishPos;
};

}  // namespace game
