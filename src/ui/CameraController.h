#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Camera.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"

namespace platform {
class Transform;
}

namespace game {

// Moves and zooms the 2D camera on its object toward a target: a fixed point, or an object it
// follows at an offset, and a target orthographic size. It works after the frame ticks, so it
// sees where everything went this frame, and tells through class-wide events when the camera
// leaves and reaches its target and its size. It does nothing until AllowMove(true).
class CameraController : public platform::ComponentClass<CameraController, platform::Behaviour> {
  public:
    enum class CameraMovementType { lerp = 0, towards = 1 };
    using DelAction = platform::Event<>;

    static inline DelAction OnMoveStarted;
    static inline DelAction OnMoveFinished;
    static inline DelAction OnScaleStarted;
    static inline DelAction OnScaleFinished;
    static inline platform::Ref<CameraController> instance;
    bool moveAllowed = false;
    float speedMove = 1.0f;
    float speedScale = 1.0f;
    platform::Ref<platform::Camera> curCamera;
    platform::Vector2 deltaFollow;
    bool needFollow = false;
    platform::Vector2 posTarget;
    platform::Ref<platform::Transform> trFollowFarget;
    float targetScale = 0.0f;
    bool isInMoveNow = false;
    bool isInScaleNow = false;
    CameraMovementType currentCameraMovementType = CameraMovementType::lerp;

    static void DeclareFields(platform::Fields<CameraController>& f) {
        f.Add("moveAllowed", &CameraController::moveAllowed)
            .Add("speedMove", &CameraController::speedMove)
            .Add("speedScale", &CameraController::speedScale)
            .Add("deltaFollow", &CameraController::deltaFollow);
    }

    static constexpr float kCameraDepth = -10.0f;
    // Closer than this to its target point (or size), the camera counts as arrived.
    static constexpr float kArrivedWithin = 0.1f;
    static constexpr const char* kAwakeLine = "CameraController Awake";
    static constexpr const char* kNoTargetLine = "НЕ НАЙДЕНА ЦЕЛЬ: ";
    static constexpr const char* kNoFollowLine = "Не НАЙДЕНА ТОЧКА ЗА КОТОРОЙ СЛЕДИТЬ";

    CameraController& SetTarget(float _x, float _y);
    CameraController& SetTarget(platform::Vector2 _vec);
    // The object's place now; the target does not move with it.
    CameraController& SetTarget(const platform::Transform& _tr);
    CameraController& SetTarget(const platform::Transform& _tr, float _deltaY);
    CameraController& SetTarget(const std::string& _targetName);
    CameraController& SetScale(float _sc);
    CameraController& AllowMove(bool _allowed);
    CameraController& SetSpeedMove(float _speed);
    CameraController& SetSpeedScale(float _speed);
    CameraController& SetFollow(platform::Transform& _tr);
    CameraController& SetFollow(const std::string& _tr);
    CameraController& SetFollow(platform::Transform& _tr, float _deltaY);
    CameraController& SetFollow(platform::Transform& _tr, platform::Vector2 _delta);
    // Fixes the target where the followed object is now; nothing when nothing is followed.
    void StopFollow();
    CameraController& SetDelta(platform::Vector2 _delta);
    bool IsCameraInMoveNow() const { return isInMoveNow; }
    CameraController& SetCameraMovementType(CameraMovementType _CameraMovementType);

    void Awake() override;
    void LateUpdate() override;

  private:
    void Follow(platform::Transform& tr, platform::Vector2 delta);
    void MoveAndZoom(platform::Vector2 goal);
    void UpdateMoveFlag(platform::Vector2 point);
    void UpdateScaleFlag();
};

}  // namespace game
