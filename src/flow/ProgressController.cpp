/*
 * Counts a level's time down frame by frame and keeps the level number in the preference store.
 * SetTimer arms the countdown, Update drains it into the progress bar and then raises OnTimeEnded,
 * and money events add to a coin count that SetTimer restarts. The level functions are static and
 * look up the current world on each call, so they need no controller instance.
 */
#include "flow/ProgressController.h"

#include <algorithm>
#include <string>

#include "economy/MoneyController.h"
#include "flow/Progressbar.h"
#include "flow/TextLevel.h"
#include "parents/ParentSettings.h"
#include "platform/core/World.h"
#include "platform/storage/PreferenceStore.h"
#include "services/AnalyticsEvents.h"

namespace game {

int ProgressController::CurrentLevel() {
    platform::World* world = platform::World::Current();
    auto* store = world != nullptr ? world->TryGetService<platform::PreferenceStore>() : nullptr;
    if (store == nullptr) return 0;
    const int stored = store->GetInt(kLevelKey, 0);
    const int level = std::clamp(stored, 0, kMaxLevel);
    // A stored 1000005 becomes 999999 and -3 becomes 0; writing the result back keeps the next
    // read from reporting the same error.
    if (level != stored) {
        world->log().Error("The stored level " + std::to_string(stored) + " is beyond the levels 0 to " +
                           std::to_string(kMaxLevel) + "; the game goes on at level " +
                           std::to_string(level));
        store->SetInt(kLevelKey, level);
    }
    return level;
}

void ProgressController::SetCurrentLevel(int val) {
    platform::World* world = platform::World::Current();
    if (world == nullptr) return;
    const int level = std::clamp(val, 0, kMaxLevel);
    if (auto* store = world->TryGetService<platform::PreferenceStore>()) store->SetInt(kLevelKey, level);
    // The clamped level is reported even when there is no store to keep it.
    analytics::Send(analytics::kLevelUp, analytics::kScore, level);
}

void ProgressController::OnEnable() {
    Subscribe(MoneyController::OnAddMoney, this, &ProgressController::MoneyController_OnAddMoney);
}

void ProgressController::SetTimer(float time) {
    _currentTimer = time;
    _defaultTimer = time;
    _isTimerEnabled = true;
    if (TextLevel* text = TextLevel::instance.Get()) text->SetText(std::to_string(CurrentLevel()));
    currentLevelCollectedCoins = 0;
}

void ProgressController::Update() {
    // In calm mode a level has no time: the timer holds still and the level never ends.
    if (!_isTimerEnabled || ParentSettings::CalmMode()) return;
    if (_currentTimer > 0.0f) {
        // The frame that crosses zero still only draws: with 0.01 s left of 60 and a 0.02 s step
        // the bar gets slightly more than 1, which it clamps, and the end comes on a later frame.
        _currentTimer -= world().time().deltaTime();
        if (Progressbar* bar = Progressbar::instance.Get())
            bar->SetProgress(1.0f - _currentTimer / _defaultTimer);
        return;
    }
    // The end waits for a subscriber, so one that arrives late still hears it once.
    if (!OnTimeEnded.HasSubscribers()) return;
    OnTimeEnded.Raise();
    _isTimerEnabled = false;
}

}  // namespace game
