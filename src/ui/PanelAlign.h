#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Event.h"
#include "platform/math/Vector3.h"
#include "platform/render/SpriteRenderer.h"
#include "wardrobe/DecType.h"

namespace platform {
class Transform;
}

namespace game {

// A panel that slides in from the left, right or top edge of the screen and out again. It keeps
// itself anchored to its edge whatever the screen size, camera zoom or camera drift: the shown
// place lies a fraction of the screen inside the edge, the hidden place beyond it. While shown it
// may lift its sprites' draw order. It must sit below a parent object.
class PanelAlign : public platform::ComponentClass<PanelAlign, platform::Behaviour> {
  public:
    enum class PanelType : int { left = 0, right = 1, top = 2 };
    enum class PanelState : int { hide = 0, show = 1, shownNow = 2, hiddenNow = 3 };
    using DelShowPanel = platform::Event<PanelAlign&>;

    struct OrdersLayerParams {
        int defaultOrderInLayer = 0;
        platform::Ref<platform::SpriteRenderer> currentSprite;
    };

    static inline DelShowPanel OnStartShowPanel;
    static inline DelShowPanel OnShownPanel;
    DecType curDecType = DecType::Hair;
    bool isNeedScale = false;
    PanelType currentPanelType = PanelType::left;
    PanelState currentPanelState = PanelState::hide;
    float deltaStepHide = 0.1f;
    float deltaStepShow = 0.1f;
    float deltaStep = 0.1f;
    bool needChangeLayers = false;
    platform::Ref<platform::Transform> targetPos;
    float defaultCameraOrtoSize = 0.0f;
    std::vector<OrdersLayerParams> list_orderParams;
    bool isNeverHide = false;
    float deltaStepOtherAxis = 1.0f;

    static void DeclareFields(platform::Fields<PanelAlign>& f) {
        f.Add("curDecType", &PanelAlign::curDecType)
            .Add("isNeedScale", &PanelAlign::isNeedScale)
            .Add("currentPanelType", &PanelAlign::currentPanelType)
            .Add("currentPanelState", &PanelAlign::currentPanelState)
            .Add("deltaStepHide", &PanelAlign::deltaStepHide)
            .Add("deltaStepShow", &PanelAlign::deltaStepShow)
            .Add("needChangeLayers", &PanelAlign::needChangeLayers)
            .Add("isNeverHide", &PanelAlign::isNeverHide)
            .Add("deltaStepOtherAxis", &PanelAlign::deltaStepOtherAxis);
    }

    // How close (world units) counts as arrived, and the order lift while shown.
    static constexpr float kArrivedDistance = 0.05f;
    static constexpr int kShownOrderLift = 100;
    static constexpr const char* kTargetSuffix = "_targetPos";

    void ShowPanel();
    void HidePanel();
    void SetManual__OrderInLayer(int _orderInLayer);
    void ReturnDefault__OrderInLayer();

    // Over every panel of the active scene, found by a scene-wide search.
    static void HideAllPanels();
    static void ShowAllPanels();
    // The first panel of that name, shown; none and an error line when there is none.
    static PanelAlign* ShowPanel(std::string_view _name);
    static void HidePanel(std::string_view _name);

    // Authoring command: moves the panel's items onto the body slot of the panel's kind.
    void ToCharacterAllItems();

    // The world point of the panel's place for an offset factor and direction (see the .cpp).
    platform::Vector3 PlaceFor(float factor, float direction) const;
    // The screen point (pixels, from the bottom left) of that place on a screen of this size.
    platform::Vector2 ScreenPointFor(float factor, float direction, platform::Vector2 screenSize) const;
    platform::Vector3 ShownPlace() const { return PlaceFor(deltaStepShow, 1.0f); }
    platform::Vector3 HiddenPlace() const;

    void Awake() override;
    void OnStart() override;
    void LateUpdate() override;

  private:
    void PutOnEdge();
    void CarryWithCamera();
    void Approach(platform::Vector3 target, float rate);
    void PlaceMarker(platform::Vector3 place);

    std::optional<platform::Vector3> cameraSeenAt_;
};

constexpr auto EnumMembers(PanelAlign::PanelType) {
    using T = PanelAlign::PanelType;
    return std::to_array<platform::EnumMember<T>>({{"left", T::left}, {"right", T::right}, {"top", T::top}});
}

constexpr auto EnumMembers(PanelAlign::PanelState) {
    using S = PanelAlign::PanelState;
    return std::to_array<platform::EnumMember<S>>(
        {{"hide", S::hide}, {"show", S::show}, {"shownNow", S::shownNow}, {"hiddenNow", S::hiddenNow}});
}

}  // namespace game
