#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"

namespace game {

// Runs a dressing scene's level timer: fills the progress bar as the time passes, counts the
// coins collected during the level, and announces the end of the time. The level number itself
// is one value in the preference store that only grows.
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

    // The stored level; 0 on a fresh install.
    static int CurrentLevel();
    // Stores the level and reports it to analytics ("level_up" with its "score").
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
