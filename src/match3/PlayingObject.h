#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "match3/ObjectType.h"
#include "platform/core/Behaviour.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace platform {
class SceneObject;
}

namespace game {

class ColumnScript;
class SpecialPlayingObject;

// A piece of the board. Its colour is its object's name. It knows its four neighbours (entries
// 0 to 3: the same row of the previous and the next column, the row above and the row below)
// and the names one and two steps away along each, and from those decides whether it stands in
// a line of three, and whether a move into a neighbour's place would make one.
class PlayingObject : public platform::ComponentClass<PlayingObject, platform::Behaviour> {
  public:
    using TemplateRef = std::shared_ptr<platform::SceneObject>;

    static constexpr int kLeft = 0;
    static constexpr int kRight = 1;
    static constexpr int kUp = 2;
    static constexpr int kDown = 3;
    static constexpr const char* kImageName = "Image";
    static constexpr const char* kTintProperty = "_TintColor";
    static constexpr float kRestScale = 0.7f;
    static constexpr float kShrinkSeconds = 0.8f;
    static constexpr float kRemoveDelay = 1.0f;
    static constexpr float kPulseSeconds = 0.8f;
    static constexpr float kPulseFactor = 1.1f;

    static inline platform::Ref<PlayingObject> parentCallingScript;

    ObjectType objectType = ObjectType::None;
    TemplateRef horizontalPowerPrefab;
    TemplateRef verticalPowerPrefab;
    platform::Ref<ColumnScript> myColumnScript;
    int indexInColumn = 0;
    bool brust = false;
    // Made with the piece, so that a linking that falls due before its first frame is kept.
    std::array<platform::Ref<PlayingObject>, 4> adjacentItems;
    bool isSelected = false;
    platform::Vector3 initialScale{kRestScale, kRestScale, kRestScale};
    platform::Ref<SpecialPlayingObject> specialObjectScript;
    TemplateRef specialObjectToForm;
    std::string left1 = "left1";
    std::string left2 = "left2";
    std::string right1 = "right1";
    std::string right2 = "right2";
    std::string up1 = "up1";
    std::string up2 = "up2";
    std::string down1 = "down1";
    std::string down2 = "down2";
    std::string brustBy = "normal";
    bool isDestroyed = false;
    int counter = 0;

    static void DeclareFields(platform::Fields<PlayingObject>& f) {
        f.Add("objectType", &PlayingObject::objectType);
        f.Add("horizontalPowerPrefab", &PlayingObject::horizontalPowerPrefab);
        f.Add("verticalPowerPrefab", &PlayingObject::verticalPowerPrefab);
    }

    void Awake() override;

    void AssignLRUD();
    bool CheckIfCanBrust();
    bool JustCheckIfCanBrust(const std::string& objName, int parentIndex);
    void CheckForSpecialCandyFormation(const std::string& objName);
    bool isMovePossible();
    bool isMovePossibleInDirection(int dir);
    void AssignBurst(const std::string& who);
    void DestroyMe();
    void Dest();
    void Animate();
    void StopAnimating();
    void SelectMe();
    void UnSelectMe();
    void Burn();

    // Whether a piece named `name` makes a line with the eight names around it.
    bool MakesLine(std::string_view name) const;
    static bool MakesLine(std::string_view name, std::string_view l1, std::string_view l2,
                          std::string_view r1, std::string_view r2, std::string_view u1, std::string_view u2,
                          std::string_view d1, std::string_view d2);
    // The neighbour entry on the other side: left and right, up and down.
    static int Opposite(int dir) { return dir ^ 1; }

  private:
    bool TestMove(const std::string& objName, int parentIndex, bool recordFormation);
    void ForgetNeighbourName(int parentIndex);
    void Tint(platform::Color color);
};

}  // namespace game
