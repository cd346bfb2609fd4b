#pragma once

#include <optional>

#include "platform/core/Behaviour.h"
#include "platform/core/Camera.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector2.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

// Lets the player pan the camera over a picture larger than the screen by dragging: the point
// grabbed stays under the finger, a quick flick keeps the camera gliding for a moment, and the
// view stays inside the picture with a margin on each side. A script may also send the camera
// gliding towards an object. Sits on the camera's own object.
class CameraObserve : public platform::ComponentClass<CameraObserve, platform::Behaviour> {
  public:
    static inline platform::Ref<CameraObserve> instance;

    // A press that moves less than this (world units) is not a pan.
    static constexpr float kPanThreshold = 0.01f;
    // A flick shorter than this (a fraction of the view) or slower than this many seconds does not glide.
    static constexpr float kFlickMinLength = 0.1f;
    static constexpr float kFlickMaxSeconds = 0.25f;
    static constexpr float kGlideStopSpeed = 0.2f;
    static constexpr float kCameraZ = -10.0f;

    platform::Ref<platform::SpriteRenderer> Borders;
    bool UseInertia = true;
    float InertiaReduse = 0.8f;  // 0.2 to 0.99
    float LeftOffset = 2;
    float RightOffset = 2;
    float UpOffset = 2;
    float DownOffset = 2;
    bool IsScrollingNow = false;
    bool onlyXScroll = false;
    bool isCameraInMoveByScript = false;
    platform::Ref<platform::Transform> target;
    float speedScriptMove = 1;
    float scriptDeltaX = 0;
    float scriptDeltaY = 0;

    static void DeclareFields(platform::Fields<CameraObserve>& f) {
        f.Add("Borders", &CameraObserve::Borders);
        f.Add("UseInertia", &CameraObserve::UseInertia);
        f.Add("InertiaReduse", &CameraObserve::InertiaReduse);
        f.Add("LeftOffset", &CameraObserve::LeftOffset);
        f.Add("RightOffset", &CameraObserve::RightOffset);
        f.Add("UpOffset", &CameraObserve::UpOffset);
        f.Add("DownOffset", &CameraObserve::DownOffset);
        f.Add("onlyXScroll", &CameraObserve::onlyXScroll);
    }

    // Switches the observer on or off; switching it on forgets any press it was following.
    void EnableDisable(bool _enable);
    CameraObserve& SetTarget(platform::Transform* _target, float _speed);
    CameraObserve& SetScriptMoveDelta(float _x, float _y);

    // The lowest and highest camera x and y the picture allows.
    platform::Vector2 minBorders() const { return _minBorders; }
    platform::Vector2 maxBorders() const { return _maxBorders; }
    // The glide speed now.
    float acceleration() const { return _acceleration; }

    void Awake() override { instance = this; }
    void OnStart() override;
    void LateUpdate() override;

  private:
    void CalculateBorders();
    void TrackPress();
    void Release();
    void Glide();
    void MoveByScript();
    void PanStep();
    // Moves the camera by a world step, inside the borders; y stays when only x scrolls.
    void MoveCamera(platform::Vector2 step);
    float ClampX(float x) const;
    float ClampY(float y) const;
    platform::Vector2 PointerWorld() const;
    platform::Vector2 PointerViewport() const;
    bool PointerOverUi() const;

    platform::Vector2 _minBorders;
    platform::Vector2 _maxBorders;
    platform::Ref<platform::Camera> _camera;
    platform::Vector2 _beginPressWordPos;
    platform::Vector2 _swipeWord;
    std::optional<platform::Vector2> _beginPressViewportPos;
    double _timeStartSwipe = -1;
    platform::Vector2 _swipeDirection;
    float _acceleration = 0;
    std::uint64_t _bordersVersion = 0;
    bool _missingBordersReported = false;
};

}  // namespace game
