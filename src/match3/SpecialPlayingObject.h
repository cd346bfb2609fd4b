#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector3.h"

namespace platform {
class SceneObject;
}

namespace game {

class PlayingObject;

// The powers of a special piece: a line piece clears its row or its column with a wave; the
// universal piece strikes every piece of one colour with lightning.
class SpecialPlayingObject : public platform::ComponentClass<SpecialPlayingObject, platform::Behaviour> {
  public:
    static constexpr float kPunchDelay = 0.05f;
    static constexpr float kPunchSeconds = 0.8f;
    static constexpr float kLineFiringDelay = 0.5f;
    static constexpr float kBurstAllDelay = 1.0f;
    static constexpr float kScanAfterStrikes = 0.1f;

    platform::Ref<PlayingObject> myPlayingObject;
    platform::Ref<PlayingObject> other;
    platform::Vector3 point1;
    platform::Vector3 point2;
    std::vector<platform::Ref<platform::SceneObject>> electricEffectList;
    float delay = 0.05f;

    static void DeclareFields(platform::Fields<SpecialPlayingObject>& f) {
        f.Add("delay", &SpecialPlayingObject::delay);
    }

    // Takes its piece and, for a line piece, the name of its colour, when it is made: both are
    // read by scans that may fall due before its first frame.
    void Awake() override;
    void OnStart() override;

    // Fires the line piece after a wait (two line pieces swapped together).
    void AssignBurst();
    void AssignBrustToItsTarget();
    void AssignBurstUniversalObject(PlayingObject& swappedWith);

    // Whether a firing or a strike of this piece is still to come.
    bool HasPendingWork() const;

    // "Playing Object " and the colour character that stands just before "(Clone)".
    static std::string ColourName(const std::string& name);

  private:
    void Start1();
    void PowerIsHorizontal();
    void PowerIsVertical();
    void CreateEffect();
    platform::Routine ShowEffect();
    void InstanciateElectricEffect();
    void AssignBrustToAll();
    void BurstAt(PlayingObject& piece);

    std::string otherName_;
};

}  // namespace game
