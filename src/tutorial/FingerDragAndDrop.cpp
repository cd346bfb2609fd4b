/*
 * Runs one drag: it presses at the start object, steps toward the end object each frame, and
 * finishes through End on arrival or through Abandon when an object is missing.
 */
#include "tutorial/FingerDragAndDrop.h"

#include "platform/core/World.h"

namespace game {

platform::Routine FingerDragAndDrop::IePlay() {
    if (!_startPos) {
        Abandon();
        co_return;
    }
    SetPress(true);
    transform().SetPosition(_startPos->position());
    for (;;) {
        if (!_finishPos) {
            Abandon();
            co_return;
        }
        if (!Paused()) {
            const platform::Vector3 goal = _finishPos->position();
            transform().SetPosition(platform::Vector3::MoveTowards(transform().position(), goal,
                                                                   world().time().deltaTime() * _speed));
        }
        co_await platform::WaitForFrame();
        // The target may have gone during the wait; the loop then comes round and abandons.
        if (_finishPos &&
            (transform().position() - _finishPos->position()).sqrMagnitude() < kArrivedSqrDistance) {
            SetPress(false);
            End();
            co_return;
        }
    }
}

}  // namespace game
