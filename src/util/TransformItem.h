#pragma once

#include <functional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace platform {
class SpriteRenderer;
class Transform;
}  // namespace platform

namespace game {

// Animates its own object over frames: moves (eased, at constant speed, falling, off the left of
// the screen), rotations, scaling and colour fades of the sprites or UI graphics below it. Each
// kind runs as one routine, so the four kinds run side by side, and a new start of a kind
// replaces the running one of that kind. Every routine takes its first step at once and then one
// step at the end of each frame. Moves report their end through OnMoveCompleted.
//
// Routines that read a target transform every step end, with their busy flag cleared and nothing
// raised, once that target is destroyed.
class TransformItem : public platform::ComponentClass<TransformItem, platform::Behaviour> {
  public:
    using MoveCompleted = std::function<void(TransformItem&)>;

    bool isInMoveNow = false;
    bool isInScaleNow = false;
    bool isInRotateNow = false;
    bool isInColorLerpNow = false;
    platform::RoutineHandle curMover;
    platform::RoutineHandle curScaler;
    platform::RoutineHandle curRotator;
    platform::RoutineHandle curColorLerper;
    // Raised with the item when a move to a place, a fall or a move off the screen ends; every
    // handler runs once per end, in the order it was added.
    std::vector<MoveCompleted> OnMoveCompleted;
    float speedMove = 1.0f;

    static constexpr const char* kNoColorsLine = "!!!!!!!!!!!!!!!! No Colors To Lerp";
    static constexpr float kArrivalDistance = 0.005f;
    static constexpr float kGravity = 9.8f;
    // How far beyond the left edge of the screen a move off the screen aims.
    static constexpr float kOffScreenMargin = 20.0f;

    // Moves: eased toward a transform (followed as it moves) or a point; the completion list is
    // replaced by `_onCompleted`.
    void MoveToCorrectPlace(platform::Transform& _from, platform::Transform* _to, float _speed,
                            MoveCompleted _onCompleted);
    void MoveToCorrectPlace(platform::Transform& _from, platform::Vector3 _to, float _speed,
                            MoveCompleted _onCompleted);
    void FallDown(platform::Transform& _from, float _minDownValue, float _speed, MoveCompleted _onCompleted);
    // Keeps the completion list.
    void GetOutOfScreenLeft(platform::Transform& _from, float _speed);
    // At constant speed; keeps the completion list and raises nothing at the end.
    void MoveToCorrectPlaceTowards(platform::Transform& _from, platform::Transform* _to, float _speed);

    void Rotate(platform::Transform& _from, platform::Transform* _to, float _speed);
    void Rotate(platform::Transform& _from, platform::Vector3 _to, float _speed);  // degrees
    void Scale(platform::Transform& _from, platform::Transform* _to, float _speed);
    void Scale(platform::Transform& _from, platform::Vector3 _to, float _speed);

    // Colour fades of the sprites below `_go`, inactive ones included.
    void LerpColor(platform::Transform& _go, float _colorTarget_a, float _speed);
    void LerpColor(platform::Transform& _go, platform::Color _colorTarget_a, float _speed);
    // The alpha of the UI images and texts below `_go`.
    void LerpColorUI(platform::Transform& _go, float _colorTarget_a, float _speed);
    // Alpha at once (`_speed` is ignored); the sprite form stops the running colour fade first.
    void SetColor(platform::Transform& _go, float _colorTarget_a, float _speed);
    void SetColorUI(platform::Transform& _go, float _colorTarget_a, float _speed);

    // Stop the routine of a kind; its busy flag keeps its value.
    void StopMover();
    void StopRotator();
    void StopScale();
    void StopColorLerp();

    TransformItem& SetSpeed(float _speed);
    platform::Transform& ti() const { return transform(); }

  private:
    using Sprites = std::vector<platform::Ref<platform::SpriteRenderer>>;

    void StartMove(platform::Routine routine);
    void ReplaceCompletion(MoveCompleted onCompleted);
    void CompleteMove();
    void StartColor(platform::Routine routine);
    // The sprites below the object, or none with the information line.
    Sprites CollectSprites(platform::Transform& root);

    platform::Routine IeMoveTo(platform::Ref<platform::Transform> target, bool followTarget,
                               platform::Vector3 point, float speed);
    platform::Routine IeMoveTowards(platform::Ref<platform::Transform> target, float speed);
    platform::Routine IeFall(float minDownValue);
    platform::Routine IeRotate(platform::Ref<platform::Transform> target, bool followTarget,
                               platform::Quaternion rotation, float speed);
    platform::Routine IeScale(platform::Ref<platform::Transform> target, bool followTarget,
                              platform::Vector3 scale, float speed);
    platform::Routine IeLerpAlpha(Sprites sprites, float target, float speed);
    platform::Routine IeLerpColor(Sprites sprites, platform::Color target, float speed);
    platform::Routine IeLerpAlphaUI(platform::Ref<platform::Transform> root, float target, float speed);
};

}  // namespace game
