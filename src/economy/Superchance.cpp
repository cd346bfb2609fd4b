/*
 * Runs the spin of a bonus target. Awake finds the visual and loads the two effects; Update slows
 * the spin, then derives from it one factor that sets the visual's scale and goes to the
 * OnSpeedChange listeners; Hit raises the spin again and announces the reward. rotSpeed is the
 * state that Update and Hit share.
 */
#include "economy/Superchance.h"

#include <string>

#include "audio_text/AudioController.h"
#include "platform/core/World.h"
#include "platform/math/Mathf.h"
#include "platform/storage/Resources.h"

namespace game {

void Superchance::Awake() {
    sceneObject().VisitTree(true, [this](platform::SceneObject& o) {
        if (&o != &sceneObject() && o.name() == kVisualName) obj2 = o.transform();
        return true;
    });
    if (!obj2) {
        world().log().EngineError("the bonus target " + sceneObject().Path() + " has no \"" + kVisualName +
                                  "\" below it; it pays but shows no spin");
    }
    auto& resources = world().GetService<platform::Resources>();
    srcGoItemDrop = resources.Load<platform::SceneObject>(kItemDropEffect);
    srcGoPickItem = resources.Load<platform::SceneObject>(kPickItemEffect);
}

void Superchance::Update() {
    const float dt = world().time().deltaTime();
    const float angle = obj2 ? platform::Mathf::Repeat360(obj2->localEulerAngles().z) : 0.0f;

    // The higher the spin, the faster it winds down.
    const float step = dt * rotDecrementSpeed * platform::Mathf::Clamp(rotSpeed * 0.025f, 1.0f, 100.0f);
    // With the defaults, a speed of 2000 loses 10 * 50 = 500 a second and 100.1 loses about 25.
    // MoveTowards stops at rotMin instead of passing it.
    rotSpeed = platform::Mathf::MoveTowards(rotSpeed, rotMin, step);

    // Needs rotMax and rotMin to differ. The defaults give about 1.02 at 100 and 1.52 at 2500; the
    // scale below is capped at 1.5, while listeners get the uncapped value.
    const float val = rotSpeed / (rotMax - rotMin) * 0.5f + 1.0f;
    if (obj2) {
        if (isUseRotate) obj2->SetLocalEulerAngles({0.0f, 0.0f, angle - dt * rotSpeed});
        const float s = platform::Mathf::Clamp(val, 1.0f, 1.5f);
        obj2->SetLocalScale({s, s, 0.0f});
    }
    OnSpeedChange.Raise(val);
}

void Superchance::Hit(platform::Vector2 clickPos) {
    // Tested before adding, so the spin can end above the limit: with the defaults 2450 passes and
    // becomes 2550, where a tap is refused.
    if (rotSpeed >= rotMax) return;
    rotSpeed += rotAddValue;
    PlayEffect(srcGoItemDrop, clickPos);
    PlayEffect(srcGoPickItem, clickPos);
    const int n = world().random().Range(1, kCoinSounds + 1);
    AudioController::Play("Coin_" + std::to_string(n)).Group(StreamGroup::FX).Start();
    OnHitChance.Raise(*this, moneyReward);
}

// A missing effect was reported when the target was made; the hit still pays.
void Superchance::PlayEffect(const std::shared_ptr<platform::SceneObject>& effect, platform::Vector2 at) {
    if (!effect) return;
    platform::SceneObject& clone =
        world().Instantiate(*effect, {at.x, at.y, 0.0f}, platform::Quaternion::identity());
    world().Destroy(clone, kEffectSeconds);
}

}  // namespace game
