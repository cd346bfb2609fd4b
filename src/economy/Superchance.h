#pragma once

#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector2.h"

namespace game {

// A bonus target's spin, hits and reward. Its visual ("obj2" below it) turns at rotSpeed, which
// winds down toward rotMin, faster the higher it is; each accepted tap adds rotAddValue, plays the
// drop and pick effects and a coin sound, and pays moneyReward through OnHitChance. Taps are
// refused while the spin is at rotMax or above. Every frame it tells the target's other parts the
// speed factor (OnSpeedChange), from which they set the wander speed and the animation.
class Superchance : public platform::ComponentClass<Superchance, platform::Behaviour> {
  public:
    using HitChance = platform::Event<Superchance&, int>;
    using SpeedChange = platform::Event<float>;

    static inline HitChance OnHitChance;
    SpeedChange OnSpeedChange;
    int moneyReward = 1;
    platform::Ref<platform::Transform> obj2;
    bool isUseRotate = false;
    float rotSpeed = 100.0f;
    float rotMin = 100.0f;
    float rotMax = 2500.0f;
    float rotDecrementSpeed = 10.0f;
    float rotAddValue = 100.0f;
    std::shared_ptr<platform::SceneObject> srcGoItemDrop;
    std::shared_ptr<platform::SceneObject> srcGoPickItem;

    static constexpr const char* kVisualName = "obj2";
    static constexpr const char* kItemDropEffect = "Effects/2D_ItemDrop_01";
    static constexpr const char* kPickItemEffect = "Effects/2D_PickItem_02";
    static constexpr float kEffectSeconds = 5.0f;
    static constexpr int kCoinSounds = 13;

    static void DeclareFields(platform::Fields<Superchance>& f) {
        f.Add("moneyReward", &Superchance::moneyReward)
            .Add("isUseRotate", &Superchance::isUseRotate)
            .Add("rotSpeed", &Superchance::rotSpeed)
            .Add("rotMin", &Superchance::rotMin)
            .Add("rotMax", &Superchance::rotMax)
            .Add("rotDecrementSpeed", &Superchance::rotDecrementSpeed)
            .Add("rotAddValue", &Superchance::rotAddValue);
    }

    // A tap at a world point.
    void Hit(platform::Vector2 clickPos);

    void Awake() override;
    void Update() override;

  private:
    void PlayEffect(const std::shared_ptr<platform::SceneObject>& effect, platform::Vector2 at);
};

}  // namespace game
