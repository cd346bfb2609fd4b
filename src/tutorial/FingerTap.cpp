/*
 * Clicks once on the start object, then waits out the tap and any modal window.
 */
#include "tutorial/FingerTap.h"

namespace game {

platform::Routine FingerTap::IePlay() {
    if (!_startPos) {
        Abandon();
        co_return;
    }
    transform().SetPosition(_startPos->position());
    Click();
    co_await platform::WaitForSeconds(kTapSeconds);
    co_await WhilePaused();
    End();
}

}  // namespace game
