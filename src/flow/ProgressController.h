#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"

namespace game {

// Runs a dressing scene's level timer: fills the progress bar as the time passes, counts the
// coins collected during the level, and announces the end of the time. The level number itself
// is one value in the preference store that only grows. While the parents' calm mode is on the
// timer holds still, so no level ends; the coins still count.
class ProgressController : public platform::ComponentClass<ProgressController, platform::Behaviour> {
  public:
    using DelTimeEnded = platform::Event<>;

    static inline platform::Ref<ProgressController> instance;
    static inline DelTimeEnded OnTimeEnded;
    static inline int currentLevelCollectedCoins = 0;
    bool _isTimerEnabled = false;
    float _currentTimer = 0.0f;
    float _defaultTimer = 0.0f;

    static constexpr const char* kLevelKey = "CurrentLevel";
    // The highest level: years of play, and far from the end of an int, so that the next level
    // is always a number.
    static constexpr int kMaxLevel = 999999;

    // The stored level; 0 on a fresh install. A stored value outside 0 to kMaxLevel (a damaged or
    // edited store) gives one error line and is stored back at the nearest bound.
    static int CurrentLevel();
    // Stores the level, within 0 to kMaxLevel, and reports it to analytics ("level_up" with its
    // "score").
    static void SetCurrentLevel(int val);

    // Starts a level of `time` seconds: the level text shows the level, the coin count restarts.
    void SetTimer(float time);

    void Awake() override { instance = this; }
    void OnEnable() override;
    void Update() override;

  private:
    void MoneyController_OnAddMoney(int val) { currentLevelCollectedCoins += val; }
};

}  // namespace game
