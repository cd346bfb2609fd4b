/*
 * Counts a level's time down. SetTimer arms the timer, and Update then drains it, feeds the
 * progress bar and raises OnTimeEnded when nothing is left. Coins announced by MoneyController add
 * up in a static count that SetTimer resets, while the level number is read from the preference
 * store on demand.
 */
#include "flow/ProgressController.h"

#include <string>

#include "economy/MoneyController.h"
#include "flow/Progressbar.h"
#include "flow/TextLevel.h"
#include "platform/core/World.h"
#include "platform/storage/PreferenceStore.h"
#include "services/AnalyticsEvents.h"

namespace game {

int ProgressController::CurrentLevel() {
    platform::World* world = platform::World::Current();
    auto* store = world != nullptr ? world->TryGetService<platform::PreferenceStore>() : nullptr;
    return store != nullptr ? store->GetInt(kLevelKey, 0) : 0;
}

void ProgressController::SetCurrentLevel(int val) {
    platform::World* world = platform::World::Current();
    if (world == nullptr) return;
    // Without a store nothing is saved, but the analytics event is still sent.
    if (auto* store = world->TryGetService<platform::PreferenceStore>()) store->SetInt(kLevelKey, val);
    analytics::Send(analytics::kLevelUp, analytics::kScore, val);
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
    if (!_isTimerEnabled) return;
    // A time of zero or less never reaches the division below. With 15 of 60 seconds left the bar
    // gets 0.75.
    if (_currentTimer > 0.0f) {
        _currentTimer -= world().time().deltaTime();
        if (Progressbar* bar = Progressbar::instance.Get())
            bar->SetProgress(1.0f - _currentTimer / _defaultTimer);
        // The update that uses up the time also returns here, so the end is announced in a later
        // one.
        return;
    }
    // The end waits for a subscriber, so one that arrives late still hears it once.
    if (!OnTimeEnded.HasSubscribers()) return;
    OnTimeEnded.Raise();
    _isTimerEnabled = false;
}

}  // namespace game
