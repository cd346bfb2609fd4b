/*
 * Drives a finger's runs: Play starts the subclass's routine, the routine finishes through End or
 * Abandon, and End either calls Play again or raises the finished event and destroys the object.
 */
#include "tutorial/FingerTutorialObj.h"

#include "platform/core/World.h"
#include "platform/ui/UiSystem.h"
#include "util/Extensions.h"

namespace game {

void FingerTutorialObj::Awake() {
    _anim = GetComponent<platform::Animator>();
}

// Upright whatever the parent does.
void FingerTutorialObj::Update() {
    transform().SetRotation(platform::Quaternion::identity());
}

FingerTutorialObj& FingerTutorialObj::SetStartPos(platform::Transform* startPos) {
    _startPos = startPos;
    return *this;
}

FingerTutorialObj& FingerTutorialObj::SetFinishPos(platform::Transform* finishPos) {
    _finishPos = finishPos;
    return *this;
}

FingerTutorialObj& FingerTutorialObj::SetSpeed(float speed) {
    _speed = speed;
    return *this;
}

FingerTutorialObj& FingerTutorialObj::SetLoopCycle(int loopCycle) {
    _loopCycle = loopCycle;
    return *this;
}

FingerTutorialObj& FingerTutorialObj::SetScale(float scale) {
    transform().SetLocalScale({scale, scale, 0});
    return *this;
}

FingerTutorialObj& FingerTutorialObj::SetParent(platform::Transform* parent) {
    transform().SetParent(parent, true);
    return *this;
}

void FingerTutorialObj::Play() {
    if (_ieMover) StopCoroutine(_ieMover);
    _ieMover = StartCoroutine(IePlay());
    Extensions::SetOrderInLayer(&transform(), kOrderAboveScene);
}

// The count is of repeats after the first run: set to 3, it gives four runs. Play here stops the
// very routine that called End, so that routine must return straight after.
void FingerTutorialObj::End() {
    if (_loopCycle <= 0) {
        OnFinishedPlaying.Raise(*this);
        world().Destroy(sceneObject());
        return;
    }
    Play();
    // The new run's first step has already run inside Play; if it abandoned, the count goes from 0
    // to -1, which still means last.
    --_loopCycle;
}

void FingerTutorialObj::Stop() {
    if (_ieMover) StopCoroutine(_ieMover);
    _ieMover = {};
    SetPress(false);
}

void FingerTutorialObj::Abandon() {
    // With no repeats left, End takes its finishing branch.
    _loopCycle = 0;
    SetPress(false);
    End();
}

bool FingerTutorialObj::Paused() const {
    const auto* ui = world().TryGetService<platform::UiSystem>();
    // Without a UI service nothing counts as a pause.
    return ui != nullptr && ui->modalOpen();
}

void FingerTutorialObj::SetPress(bool pressed) {
    if (_anim) _anim->SetBool(kPressParameter, pressed);
}

void FingerTutorialObj::Click() {
    if (_anim) _anim->SetTrigger(kClickParameter);
}

}  // namespace game
